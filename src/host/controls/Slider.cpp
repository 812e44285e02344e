#include "host/controls/Slider.h"

namespace Quorvane {

float Slider::Constrain(float value) const
{
    const float clamped = Mathf::Clamp(value, _min, _max);
    if (!_wholeNumbers)
        return clamped;
    // Rounding must not leave the range. Adding zero turns a negative zero into a plain one.
    return Mathf::Clamp(Mathf::Round(clamped), std::ceil(_min), std::floor(_max)) + 0.0f;
}

float Slider::ValueAt(float fraction) const
{
    return std::lerp(_min, _max, Mathf::Clamp01(fraction));
}

void Slider::ShowValue()
{
    Span(_fill, 0, NormalizedValue());
    Span(Handle(), NormalizedValue(), NormalizedValue());
}

}
