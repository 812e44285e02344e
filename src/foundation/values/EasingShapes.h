#pragma once

#include "host/values/Mathf.h"

/// What the easing curves and their rates of change are built from.
namespace Quorvane::Utilities::EasingFunction::Shapes {

using Mathf::Pi;
constexpr float HalfPi = Pi / 2;
constexpr float Overshoot = 1.70158f;
constexpr float InOutOvershoot = Overshoot * 1.525f;
constexpr float BounceCurvature = 7.5625f;
constexpr float ElasticPeriod = 0.3f;
constexpr float Frequency = 2 * Pi / ElasticPeriod;

/// By multiplication, which gives the same bits on every device.
constexpr float Power(float base, int exponent)
{
    return exponent == 1 ? base : Power(base, exponent - 1) * base;
}

inline float Expo(float x)
{
    return std::exp2(10 * x);
}

inline float Arc(float x)
{
    return std::sqrt(1 - x * x);
}

constexpr float Phase(float x)
{
    return (x - ElasticPeriod / 4) * Frequency;
}

constexpr float SpringAngle(float x)
{
    return x * Pi * (0.2f + 2.5f * Power(x, 3));
}

/// One of the four parabolas of a bounce: the distance from its vertex, and the height there.
struct Hop {
    float offset;
    float height;
};

constexpr Hop HopAt(float x)
{
    if (x < 4 / 11.0f)
        return {x, 0};
    if (x < 8 / 11.0f)
        return {x - 6 / 11.0f, 0.75f};
    if (x < 10 / 11.0)
        return {x - 9 / 11.0f, 0.9375f};
    return {x - 21 / 22.0f, 0.984375f};
}

}
