/*
 * Reports as its minimum the largest preferred size among the object's layout elements, and -1 on
 * the other axis.
 */
#include "ui/kit/fitting/Unshrinkable.h"

namespace Quorvane::Veltaro {

float Unshrinkable::MinSize(int axis) const
{
    float size = -1;
    if (axis == (_horizontal ? 0 : 1)) {
        for (const ILayoutElement* element : Object()->GetComponents<ILayoutElement>())
            size = std::max(size, element->PreferredSize(axis));
    }
    return size;
}

}
