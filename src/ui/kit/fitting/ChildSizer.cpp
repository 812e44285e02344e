/*
 * Works out one size and gives it to the children, active or not, limiting width and height
 * separately.
 */
#include "ui/kit/fitting/ChildSizer.h"

namespace Quorvane::Veltaro {

void ChildSizer::SetMaxShare(Vector2 share)
{
    _maxShare = share;
    UpdateSize();
}

void ChildSizer::ApplySize()
{
    // With a share of 0.5, an object 300 wide limits its children to 150.
    const Vector2 room = Object()->Size() * _maxShare;
    const Vector2 wanted = _size.Calculate(this);
    const Vector2 size(std::min(wanted.x, room.x), std::min(wanted.y, room.y));
    for (SceneObject* child : Object()->Children())
        child->SetSizeDelta(size);
}

}
