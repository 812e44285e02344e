/*
 * Works out pivot, anchors, size delta and position in local variables, axis by axis, and writes
 * the last three in one call before marking the layout. The pivot is set first, because the
 * anchors and the position are derived from it.
 */
#include "ui/framework/sizing/ScaledRect.h"

#include "host/layout/LayoutRebuilder.h"

namespace Quorvane::SveldUi {

void ScaledRect::OnResolutionChanged()
{
    if (!IsActiveAndEnabled())
        return;
    SceneObject& object = *Object();
    if (_anchor)
        object.SetPivot({AlignmentOnAxis(*_anchor, 0), 1 - AlignmentOnAxis(*_anchor, 1)});
    const Vector2 pivot = object.Pivot();
    const Vector4 margins = _margins.Calculate(this).ToVector4();
    const Vector2 lowerLeft{margins.x, margins.w};
    const Vector2 upperRight{margins.z, margins.y};

    Vector2 anchorMin = object.AnchorMin();
    Vector2 anchorMax = object.AnchorMax();
    Vector2 sizeDelta = object.SizeDelta();
    for (int axis = 0; axis < 2; ++axis) {
        const bool hasSize = _size[axis].IsAuthored();
        if (_anchor) {
            anchorMin[axis] = hasSize ? pivot[axis] : 0;
            anchorMax[axis] = hasSize ? pivot[axis] : 1;
        }
        // An authored size wins over the margins. Without one, a stretched axis with margins left
        // 10 and right 20 gets a size delta of -30.
        if (hasSize)
            sizeDelta[axis] = _size[axis].Calculate(this);
        else if (_margins.IsAuthored() && anchorMin[axis] != anchorMax[axis])
            sizeDelta[axis] = -(lowerLeft + upperRight)[axis];
    }

    // Left 10, right 20 and pivot 0.5 give 10 * 0.5 - 20 * 0.5 = -5, before the offset is added.
    const Vector2 position = _margins.IsAuthored() || _offset.IsAuthored()
        ? lowerLeft * (Vector2(1, 1) - pivot) - upperRight * pivot + _offset.Calculate(this)
        : object.AnchoredPosition();
    object.SetPlacement(anchorMin, anchorMax, position, sizeDelta);
    LayoutRebuilder::MarkForRebuild(&object);
}

}
