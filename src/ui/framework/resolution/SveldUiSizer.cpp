/*
 * Gives one factor for both axes from the screens' areas, and leaves the DPI out of it.
 */
#include "ui/framework/resolution/SveldUiSizer.h"

namespace Quorvane::Veltaro::SveldUiSizer {

float VeltaroSpecialSizing(const Component*, Vector2 optimizedResolution, Vector2 actualResolution, float, float)
{
    // 1080 x 1920 has a mean of 1440 and 2160 x 3840 one of 2880, so the factor is 2.
    const auto mean = [](Vector2 size) { return std::sqrt(size.x * size.y); };
    return CalculateSize(mean(optimizedResolution), mean(actualResolution));
}

float CalculateSize(float optimizedValue, float actualValue)
{
    // Equal values skip the division, so two zeros give 1 and not NaN.
    return optimizedValue == actualValue ? 1 : actualValue / optimizedValue;
}

}
