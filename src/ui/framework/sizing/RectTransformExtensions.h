#pragma once

#include "host/scene/RectTransform.h"
#include "ui/framework/Namespace.h"

namespace Quorvane::SveldUi {

/// The rectangle in screen pixels, counted from the screen's lower or upper left corner.
/// With `localTransform`, its local corners are taken for screen points as they are.
Rect ToScreenRect(const RectTransform& self, bool startAtBottom = false, bool localTransform = false);

}
