#pragma once

#include "host/core/Enum.h"
#include "ui/framework/Namespace.h"

namespace Quorvane::SveldUi {

/// What a size modifier compares between the real screen and the reference screen.
VELTARO_ENUM(ImpactMode, PixelHeight, PixelWidth, AspectRatio, InverseAspectRatio, Dpi, StaticMethod1, StaticMethod2,
    StaticMethod3, StaticMethod4, StaticMethod5)

}
