#pragma once

#include "foundation/Namespace.h"
#include "host/core/Enum.h"

/// Curves from `start` to `end` at the progress `value`, which only Linear and Spring clamp to 0..1.
namespace Quorvane::Utilities::EasingFunction {

// The numbers are stored in settings, so the order must not change.
VELTARO_ENUM(Ease, EaseInQuad, EaseOutQuad, EaseInOutQuad, EaseInCubic, EaseOutCubic, EaseInOutCubic, EaseInQuart,
    EaseOutQuart, EaseInOutQuart, EaseInQuint, EaseOutQuint, EaseInOutQuint, EaseInSine, EaseOutSine, EaseInOutSine,
    EaseInExpo, EaseOutExpo, EaseInOutExpo, EaseInCirc, EaseOutCirc, EaseInOutCirc, Linear, Spring, EaseInBounce,
    EaseOutBounce, EaseInOutBounce, EaseInBack, EaseOutBack, EaseInOutBack, EaseInElastic, EaseOutElastic,
    EaseInOutElastic)

using Curve = float(float start, float end, float value);
using Function = Curve*;

Curve EaseInQuad, EaseOutQuad, EaseInOutQuad, EaseInCubic, EaseOutCubic, EaseInOutCubic, EaseInQuart, EaseOutQuart,
    EaseInOutQuart, EaseInQuint, EaseOutQuint, EaseInOutQuint, EaseInSine, EaseOutSine, EaseInOutSine, EaseInExpo,
    EaseOutExpo, EaseInOutExpo, EaseInCirc, EaseOutCirc, EaseInOutCirc, Linear, Spring, EaseInBounce, EaseOutBounce,
    EaseInOutBounce, EaseInBack, EaseOutBack, EaseInOutBack, EaseInElastic, EaseOutElastic, EaseInOutElastic;

/// The rates of change. Those of the in-out curves refer to twice the progress.
Curve EaseInQuadD, EaseOutQuadD, EaseInOutQuadD, EaseInCubicD, EaseOutCubicD, EaseInOutCubicD, EaseInQuartD,
    EaseOutQuartD, EaseInOutQuartD, EaseInQuintD, EaseOutQuintD, EaseInOutQuintD, EaseInSineD, EaseOutSineD,
    EaseInOutSineD, EaseInExpoD, EaseOutExpoD, EaseInOutExpoD, EaseInCircD, EaseOutCircD, EaseInOutCircD, LinearD,
    SpringD, EaseInBounceD, EaseOutBounceD, EaseInOutBounceD, EaseInBackD, EaseOutBackD, EaseInOutBackD, EaseInElasticD,
    EaseOutElasticD, EaseInOutElasticD;

/// An unknown number gives EaseInQuad.
Function GetEasingFunction(Ease ease);
Function GetEasingFunctionDerivative(Ease ease);

}
