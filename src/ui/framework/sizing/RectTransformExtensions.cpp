/*
 * Builds the rectangle from two opposite corners, 0 and 2 or else 1 and 3, depending on which
 * screen corner is the origin.
 */
#include "ui/framework/sizing/RectTransformExtensions.h"

namespace Quorvane::SveldUi {

Rect ToScreenRect(const RectTransform& self, bool startAtBottom, bool localTransform)
{
    const auto corners = localTransform ? self.LocalCorners() : self.WorldCorners();
    return startAtBottom
        ? Rect::FromCorners(corners[0], corners[2])
        : Rect::FromCorners(RectTransform::WorldToScene(corners[1]), RectTransform::WorldToScene(corners[3]));
}

}
