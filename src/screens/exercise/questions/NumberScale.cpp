/*
 * Snaps numbers to the steps of a question's scale, counted from its origin, calculating in double
 * from the written decimals.
 */
#include "screens/exercise/questions/NumberScale.h"

#include "foundation/values/MathUtil.h"
#include "host/values/NumberText.h"

#include <cmath>

namespace Quorvane::Veltaro {

namespace {

/// The number that was written, such as 0.1, of which the float is only the nearest neighbour.
double AsWritten(float value)
{
    return ParseDouble(ShortestText(value)).value_or(value);
}

bool IsWhole(float value)
{
    return MathUtil::IsZero(value - std::round(value));
}

}

// Without settings or a range, the fields concerned keep their initial values.
NumberScale::NumberScale(const Api::NumberQuestion& question)
{
    const auto& settings = question.AnswerSettings();
    if (!settings)
        return;
    step = settings->Step();
    if (const auto& range = settings->AnswerRange()) {
        min = range->MinValue();
        max = range->MaxValue();
    }
}

float NumberScale::ClampToStep(float value) const
{
    if (!step)
        return value;
    // The tiny surplus lifts halves that rounding left just short. From origin 0 with step 0.1,
    // 0.25 is 2.5 steps and becomes 0.3.
    constexpr double Half = 0.5 + 1e-9;
    const double origin = AsWritten(Origin());
    const double stride = AsWritten(*step);
    const double nearest = origin + std::floor((AsWritten(value) - origin) / stride + Half) * stride;
    // Steps from below zero miss it by a rounding error.
    return std::abs(nearest) < stride * 1e-9 ? 0 : static_cast<float>(nearest);
}

float NumberScale::ClampToStepInRange(float value) const
{
    const float nearest = ClampToStep(value);
    // From origin 0 with step 4 and maximum 10, the value 10 snaps to 12 and then steps back to 8.
    return step && max && nearest > *max ? ClampToStep(nearest - *step) : nearest;
}

bool NumberScale::HasOnlyWholeNumbers() const
{
    return step && IsWhole(*step) && IsWhole(Origin());
}

}
