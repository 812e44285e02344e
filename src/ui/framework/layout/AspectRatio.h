#pragma once

#include "host/core/Enum.h"
#include "ui/framework/Namespace.h"

namespace Quorvane::SveldUi {

/// The usual shapes of screens. `_` is the square, between the two groups.
VELTARO_ENUM(AspectRatio, Portrait21To9, Portrait16To9, Portrait5To3, Portrait16To10, Portrait3To2, Portrait4To3,
    Portrait5To4, _, Landscape5To4, Landscape4To3, Landscape3To2, Landscape16To10, Landscape5To3, Landscape16To9,
    Landscape21To9)

/// Width / height. All three raise ArgumentException for a value outside the list.
float GetRatioValue(AspectRatio ratio);
QString ToShortString(AspectRatio ratio);
/// A line of a menu; the square's is the separator.
QString ToShortDetailedString(AspectRatio ratio);

}
