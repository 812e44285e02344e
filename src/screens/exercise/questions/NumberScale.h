#pragma once

#include "rest/records/questions/Questions.h"

namespace Quorvane::Veltaro {

/// The bounds and the step of a number question. Steps count from the minimum, or else from 0.
struct NumberScale {
    explicit NumberScale(const Api::NumberQuestion& question);

    float Origin() const { return min.value_or(0); }
    bool Contains(float value) const { return !(min && value < *min) && !(max && value > *max); }
    /// The nearest step, which may lie outside the bounds. A half goes up.
    float ClampToStep(float value) const;
    /// The nearest step that does not pass the maximum.
    float ClampToStepInRange(float value) const;
    bool HasOnlyWholeNumbers() const;

    std::optional<float> min;
    std::optional<float> max;
    std::optional<float> step;
};

}
