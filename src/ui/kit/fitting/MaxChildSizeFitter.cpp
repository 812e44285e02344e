/*
 * Measures the active children along each axis and sets the object's size to the largest.
 */
#include "ui/kit/fitting/MaxChildSizeFitter.h"

namespace Quorvane::Veltaro {

void MaxChildSizeFitter::ApplySize()
{
    for (const int axis : {0, 1}) {
        bool& applies = axis == 0 ? ApplyWidth : ApplyHeight;
        // Differing anchors mean that the object stretches. This clears the flag itself, so the
        // axis stays off even if the anchors meet later.
        applies &= Object()->AnchorMin()[axis] == Object()->AnchorMax()[axis];
        if (!applies)
            continue;
        // Without active children the object shrinks to 0.
        float largest = 0;
        for (const SceneObject* child : Object()->Children()) {
            if (child->IsActiveSelf())
                largest = std::max(largest, child->Size()[axis]);
        }
        Object()->SetSizeWithCurrentAnchors(axis, largest);
    }
}

}
