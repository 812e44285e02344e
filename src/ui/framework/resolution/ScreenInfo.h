#pragma once

#include "host/values/Vector.h"
#include "ui/framework/Namespace.h"

namespace Quorvane::SveldUi {

/// A real screen, or the one that sizes were authored for.
struct ScreenInfo {
    Vector2 Resolution{1980, 1020};
    float Dpi = 96;
};

}
