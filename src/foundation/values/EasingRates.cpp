/*
 * Computes the rates of change for the easing curves and hands them out by the same numbers. Every
 * result is proportional to end - start; start has no other influence, and exchanging the two
 * turns the sign. The shapes and constants are shared with the curves, so an edit to a curve's
 * formula must be followed by one here. Several in-out rates use Folded to serve both halves with
 * a single formula.
 */
#include "foundation/values/EasingFunction.h"
#include "foundation/values/EasingShapes.h"

#include <array>

namespace Quorvane::Utilities::EasingFunction {
using namespace Shapes;
namespace {

constexpr float NATURAL_LOG_OF_2 = 0.6931472f;
// The derivative of 2^(10x) is this factor, about 6.93, times 2^(10x) itself.
constexpr float ExpoRate = 10 * NATURAL_LOG_OF_2;

/// Rises from 0 to 1 in the first half of an in-out curve, and falls back in the second.
float Folded(float value)
{
    // Both branches give 1 at 0.5, so there is no jump. Values 0.25 and 0.75 both give 0.5, as a
    // symmetric curve is equally steep at both.
    return value < 0.5f ? 2 * value : 2 - 2 * value;
}

float BackRate(float x, float overshoot)
{
    // The derivative of Back, written out as (overshoot + 1) * x^3 - overshoot * x^2. It is
    // negative for small positive x, where the curve pulls back, and overshoot + 3 at x = 1.
    return 3 * (overshoot + 1) * x * x - 2 * overshoot * x;
}

}

float EaseInQuadD(float start, float end, float value)
{
    return 2 * (end - start) * value;
}

float EaseOutQuadD(float start, float end, float value)
{
    const float change = end - start;
    // The product rule on value * (value - 2). The sum is 2 * change at the start and 0 at the
    // end.
    return -change * value - change * (value - 2);
}

float EaseInOutQuadD(float start, float end, float value)
{
    // In the middle this gives the change itself, while the slope over value is twice that, since
    // t = 2 * value moves twice as fast. Multiply by 2 to get the slope over value.
    return (end - start) * Folded(value);
}

float EaseInCubicD(float start, float end, float value)
{
    return 3 * (end - start) * value * value;
}

float EaseOutCubicD(float start, float end, float value)
{
    // The square makes the rate positive on both sides of the end for a rising curve, and 0 at the
    // end itself.
    return 3 * (end - start) * Power(value - 1, 2);
}

float EaseInOutCubicD(float start, float end, float value)
{
    // The factor is the exponent 3 times the half-size scale 1/2. The quartic and quintic in-out
    // rates get their 2 and 2.5 in the same way.
    return 1.5f * (end - start) * Power(Folded(value), 2);
}

float EaseInQuartD(float start, float end, float value)
{
    return 4 * (end - start) * Power(value, 3);
}

float EaseOutQuartD(float start, float end, float value)
{
    // The cube of value - 1 is negative before the end, so the minus sign gives a rising curve a
    // positive rate. At value 0 it is -4 * -1 = 4 times the change.
    return -4 * (end - start) * Power(value - 1, 3);
}

float EaseInOutQuartD(float start, float end, float value)
{
    return 2 * (end - start) * Power(Folded(value), 3);
}

float EaseInQuintD(float start, float end, float value)
{
    return 5 * (end - start) * Power(value, 4);
}

float EaseOutQuintD(float start, float end, float value)
{
    return 5 * (end - start) * Power(value - 1, 4);
}

float EaseInOutQuintD(float start, float end, float value)
{
    return 2.5f * (end - start) * Power(Folded(value), 4);
}

float EaseInSineD(float start, float end, float value)
{
    return HalfPi * (end - start) * std::sin(value * HalfPi);
}

float EaseOutSineD(float start, float end, float value)
{
    return HalfPi * (end - start) * std::cos(value * HalfPi);
}

float EaseInOutSineD(float start, float end, float value)
{
    return HalfPi * (end - start) * std::cos(Pi * value);
}

float EaseInExpoD(float start, float end, float value)
{
    // An exponential is its own derivative up to a factor, so the shape of EaseInExpo returns here
    // unchanged.
    return ExpoRate * (end - start) * Expo(value - 1);
}

float EaseOutExpoD(float start, float end, float value)
{
    // The two minus signs, from 1 - Expo and from -value, cancel out.
    return ExpoRate * (end - start) * Expo(-value);
}

float EaseInOutExpoD(float start, float end, float value)
{
    // Folded(value) - 1 is 0 in the middle and -1 at both ends, so the rate peaks at the centre.
    return ExpoRate / 2 * (end - start) * Expo(Folded(value) - 1);
}

float EaseInCircD(float start, float end, float value)
{
    // The slope of a circle's arc is the distance along it divided by its height, hence the
    // division by Arc. The rate grows without limit towards value 1, where the arc is vertical.
    return (end - start) * value / Arc(value);
}

float EaseOutCircD(float start, float end, float value)
{
    return -(end - start) * (value - 1) / Arc(value - 1);
}

float EaseInOutCircD(float start, float end, float value)
{
    // Here the steep point lies in the middle, where Folded gives 1 and the two arcs meet.
    return (end - start) * Folded(value) / (2 * Arc(Folded(value)));
}

// The progress has no name because the rate is constant, but the signature must stay that of Curve
// to fit the table.
float LinearD(float start, float end, float)
{
    return end - start;
}

float SpringD(float start, float end, float value)
{
    const float change = end - start;
    // The same clamp as in Spring keeps the base of the fractional powers from becoming negative.
    const float w = Mathf::Clamp01(value);
    const float sine = std::sin(SpringAngle(w));
    const float damping = std::pow(1 - w, 2.2f);
    // The rate of Spring's first factor: 1 for w, then the product rule on damping and sine. The
    // factor with Pi is the rate of the angle.
    const float swingRate =
        1 - 2.2f * std::pow(1 - w, 1.2f) * sine + Pi * (10 * Power(w, 3) + 0.2f) * damping * std::cos(SpringAngle(w));
    return change * (1 + 1.2f * (1 - w)) * swingRate - 6 * change * (w / 5 + damping * sine);
}

float EaseInBounceD(float start, float end, float value)
{
    // The curve is reversed in both directions, so the two sign changes cancel and only the
    // argument 1 - value remains. The height of a hop is constant and drops out.
    return 2 * BounceCurvature * (end - start) * HopAt(1 - value).offset;
}

float EaseOutBounceD(float start, float end, float value)
{
    return 2 * BounceCurvature * (end - start) * HopAt(value).offset;
}

float EaseInOutBounceD(float start, float end, float value)
{
    // std::abs covers both halves: it gives 1 - t before the middle and t - 1 after it. The
    // half-size scale cancels the 2 of the squared offset.
    return BounceCurvature * (end - start) * HopAt(std::abs(2 * value - 1)).offset;
}

float EaseInBackD(float start, float end, float value)
{
    return (end - start) * BackRate(value, Overshoot);
}

float EaseOutBackD(float start, float end, float value)
{
    // Mirroring cancels the signs here too. At value 1 the argument is 0, so the curve comes to
    // rest.
    return (end - start) * BackRate(1 - value, Overshoot);
}

float EaseInOutBackD(float start, float end, float value)
{
    // Folded equals t in the first half and 2 - t in the second, which are the arguments that
    // EaseInOutBack gives to Back.
    return (end - start) / 2 * BackRate(Folded(value), InOutOvershoot);
}

float EaseInElasticD(float start, float end, float value)
{
    const float change = end - start;
    const float phase = Phase(value - 1);
    return -Frequency * change * std::cos(phase) - ExpoRate * change * Expo(value - 1) * std::sin(phase);
}

float EaseOutElasticD(float start, float end, float value)
{
    // The product rule: the cosine term comes from the turning phase, the sine term from the
    // fading Expo(-value), which stays a common factor.
    return (end - start) * Expo(-value) * (Frequency * std::cos(Phase(value)) - ExpoRate * std::sin(Phase(value)));
}

float EaseInOutElasticD(float start, float end, float value)
{
    const float change = end - start;
    const float u = value - 1;
    const float turn = Frequency * std::cos(Phase(u));
    if (value < 1)
        return -change / 2 * Expo(u) * (ExpoRate * std::sin((u - 2) * Frequency) + turn);
    return change / 2 * (turn - ExpoRate * std::sin(Phase(u))) / Expo(u);
}

Function GetEasingFunctionDerivative(Ease ease)
{
    // Must keep the order of Ease and of the table in GetEasingFunction, or a curve would be
    // paired with the rate of another.
    static constexpr std::array functions{EaseInQuadD, EaseOutQuadD, EaseInOutQuadD, EaseInCubicD, EaseOutCubicD,
        EaseInOutCubicD, EaseInQuartD, EaseOutQuartD, EaseInOutQuartD, EaseInQuintD, EaseOutQuintD, EaseInOutQuintD,
        EaseInSineD, EaseOutSineD, EaseInOutSineD, EaseInExpoD, EaseOutExpoD, EaseInOutExpoD, EaseInCircD, EaseOutCircD,
        EaseInOutCircD, LinearD, SpringD, EaseInBounceD, EaseOutBounceD, EaseInOutBounceD, EaseInBackD, EaseOutBackD,
        EaseInOutBackD, EaseInElasticD, EaseOutElasticD, EaseInOutElasticD};
    const auto index = static_cast<size_t>(ease);
    // A number outside the table gives EaseInQuadD, which matches the fallback of
    // GetEasingFunction.
    return functions[index < functions.size() ? index : 0];
}

}
