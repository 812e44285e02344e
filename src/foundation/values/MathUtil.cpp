/*
 * Compares floats within a tolerance and takes remainders that forgive rounding.
 */
#include "foundation/values/MathUtil.h"

#include "host/core/Exception.h"

#include <cmath>

namespace Quorvane::Utilities::MathUtil {

bool IsZero(float value, float threshold)
{
    return std::abs(value) <= threshold;
}

bool IsOne(float value, float threshold)
{
    return IsZero(value - 1, threshold);
}

float Remainder(float first, float second)
{
    if (!(second > 0))
        throw ArgumentException("MathUtil.Remainder(): second parameter must be greater than zero.");
    // Shifting both ways lets one side pass a nearby multiple: 2.999999 and 1 give about 0.000004
    // above and 0.999994 below, and the smaller wins.
    const float above = std::fmod(first + DEFAULT_EPSILON / 2, second);
    const float below = std::fmod(first - DEFAULT_EPSILON / 2, second);
    return std::abs(above) < std::abs(below) ? above : below;
}

}
