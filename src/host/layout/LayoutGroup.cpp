/*
 * Gathers the children that take part, has the subclass measure them and adds the padding. The
 * subclass then places them through StartOffset and Place.
 */
#include "host/layout/LayoutGroup.h"

namespace Quorvane {

void LayoutGroup::CalculateLayoutInput(int axis)
{
    _items.clear();
    for (SceneObject* child : Object()->Children()) {
        if (child->IsActiveInHierarchy() && !LayoutUtility::IgnoresLayout(child))
            _items.emplace_back(child);
    }
    const Sizes content = MeasureChildren(axis);
    // Flexible sizes are shares, not pixels, so padding does not add to them.
    _sizes[axis] = {content.min + _padding.Total(axis), content.preferred + _padding.Total(axis), content.flexible};
}

float LayoutGroup::StartOffset(int axis, float contentSize) const
{
    return _padding.Leading(axis) + (InnerSize(axis) - contentSize) * AlignmentOnAxis(_childAlignment, axis);
}

void LayoutGroup::Place(SceneObject* child, int axis, float offset, float size)
{
    if (!child)
        return;
    Vector2 position = child->AnchoredPosition();
    Vector2 sizeDelta = child->SizeDelta();
    // Offsets count downwards but y grows upwards: offset 10, size 50 and pivot 0.5 give y = -10 -
    // 50 + 25 = -35.
    position[axis] = (axis == 0 ? offset : -offset - size) + size * child->Pivot()[axis];
    sizeDelta[axis] = size;
    constexpr Vector2 upperLeft{0, 1};
    child->SetPlacement(upperLeft, upperLeft, position, sizeDelta);
}

}
