/*
 * Sets each fitted axis of the object to its minimum or preferred size, unless a subclass
 * overrides FittedSize, and leaves unconstrained axes alone.
 */
#include "host/layout/ContentSizeFitter.h"

#include "host/layout/LayoutUtility.h"

namespace Quorvane {

void ContentSizeFitter::SetLayout(int axis)
{
    if (_fit[axis] != FitMode::Unconstrained)
        Object()->SetSizeWithCurrentAnchors(axis, FittedSize(axis));
}

float ContentSizeFitter::SizeOf(const SceneObject* object, int axis) const
{
    return _fit[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(object, axis)
                                          : LayoutUtility::GetPreferredSize(object, axis);
}

}
