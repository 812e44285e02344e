/*
 * Computes the easing curves and hands them out by their number. The functions keep no state: each
 * scales a shape by end - start and adds it to start, so end may also lie below start. The shared
 * pieces, such as Power, Expo, Arc and HopAt, come from Shapes, which the rates of change use too,
 * so a change to one of them affects both. The in-out curves mostly double the progress to t and
 * join two half-size pieces where t is 1.
 */
#include "foundation/values/EasingFunction.h"

#include "foundation/values/EasingShapes.h"

#include <array>

namespace Quorvane::Utilities::EasingFunction {
using namespace Shapes;
namespace {

float Bounce(float x)
{
    const Hop hop = HopAt(x);
    // Each hop is a parabola: height is its value at offset 0, and the square makes both sides of
    // that point alike.
    return BounceCurvature * hop.offset * hop.offset + hop.height;
}

float Back(float x, float overshoot)
{
    // Below zero while x is between 0 and overshoot / (overshoot + 1), which is the pull
    // backwards, and 1 at x = 1 for any overshoot. With overshoot 1, x = 0.25 gives 0.0625 * (0.5
    // - 1) = -0.03125.
    return x * x * ((overshoot + 1) * x - overshoot);
}

}

float EaseInQuad(float start, float end, float value)
{
    return start + (end - start) * value * value;
}

float EaseOutQuad(float start, float end, float value)
{
    // The factor value - 2 is negative up to the end, so the minus sign makes the step positive.
    // From 0 to 10, value 0.5 gives -10 * 0.5 * -1.5 = 7.5.
    return start - (end - start) * value * (value - 2);
}

float EaseInOutQuad(float start, float end, float value)
{
    const float change = end - start;
    const float t = 2 * value;
    // Both pieces give the midpoint at t = 1, where the bracket is -1. At t = 2 it is 1 * -1 - 1 =
    // -2, which gives the full change.
    return t < 1 ? start + change / 2 * t * t : start - change / 2 * ((t - 1) * (t - 3) - 1);
}

float EaseInCubic(float start, float end, float value)
{
    return start + (end - start) * Power(value, 3);
}

float EaseOutCubic(float start, float end, float value)
{
    // An odd power of value - 1 is negative before the end, so adding 1 lifts it from -1..0 to
    // 0..1.
    return start + (end - start) * (Power(value - 1, 3) + 1);
}

float EaseInOutCubic(float start, float end, float value)
{
    const float t = 2 * value;
    // Both pieces run in units of half the change: 0 to 1, then 1 to 2. Value 0.75 gives t = 1.5
    // and (-0.125 + 2) / 2 = 0.9375 of the change.
    return start + (end - start) / 2 * (t < 1 ? Power(t, 3) : Power(t - 2, 3) + 2);
}

float EaseInQuart(float start, float end, float value)
{
    return start + (end - start) * Power(value, 4);
}

float EaseOutQuart(float start, float end, float value)
{
    // An even power is positive on both sides of the end, so the sign is turned here, unlike in
    // the cubic and quintic curves.
    return start - (end - start) * (Power(value - 1, 4) - 1);
}

float EaseInOutQuart(float start, float end, float value)
{
    const float t = 2 * value;
    // The even power is subtracted from 2 for the same reason: 1 at t = 1, and 2 at t = 2.
    return start + (end - start) / 2 * (t < 1 ? Power(t, 4) : 2 - Power(t - 2, 4));
}

float EaseInQuint(float start, float end, float value)
{
    return start + (end - start) * Power(value, 5);
}

float EaseOutQuint(float start, float end, float value)
{
    return start + (end - start) * (Power(value - 1, 5) + 1);
}

float EaseInOutQuint(float start, float end, float value)
{
    const float t = 2 * value;
    return start + (end - start) / 2 * (t < 1 ? Power(t, 5) : Power(t - 2, 5) + 2);
}

float EaseInSine(float start, float end, float value)
{
    const float change = end - start;
    return start + change - change * std::cos(value * HalfPi);
}

float EaseOutSine(float start, float end, float value)
{
    return start + (end - start) * std::sin(value * HalfPi);
}

float EaseInOutSine(float start, float end, float value)
{
    // The cosine falls from 1 to -1, so the bracket goes from 0 to -2 and half the change turns
    // that into the whole way.
    return start - (end - start) / 2 * (std::cos(Pi * value) - 1);
}

float EaseInExpo(float start, float end, float value)
{
    return start + (end - start) * Expo(value - 1);
}

float EaseOutExpo(float start, float end, float value)
{
    return start + (end - start) * (1 - Expo(-value));
}

float EaseInOutExpo(float start, float end, float value)
{
    const float t = 2 * value;
    return start + (end - start) / 2 * (t < 1 ? Expo(t - 1) : 2 - Expo(1 - t));
}

float EaseInCirc(float start, float end, float value)
{
    return start - (end - start) * (Arc(value) - 1);
}

float EaseOutCirc(float start, float end, float value)
{
    return start + (end - start) * Arc(value - 1);
}

float EaseInOutCirc(float start, float end, float value)
{
    const float t = 2 * value;
    return start + (end - start) / 2 * (t < 1 ? 1 - Arc(t) : Arc(t - 2) + 1);
}

float Linear(float start, float end, float value)
{
    // Progress outside 0..1 stays at the nearer end.
    return start + (end - start) * Mathf::Clamp01(value);
}

float Spring(float start, float end, float value)
{
    // The clamp is needed for std::pow below: above 1 the base 1 - w would be negative, and a
    // fractional exponent would give NaN.
    const float w = Mathf::Clamp01(value);
    // The swing and the last factor's excess both die out at w = 1, where the shape is (1 + 0) * 1
    // = 1.
    return start + (end - start) * (w + std::sin(SpringAngle(w)) * std::pow(1 - w, 2.2f)) * (1 + 1.2f * (1 - w));
}

float EaseInBounce(float start, float end, float value)
{
    const float change = end - start;
    // The outgoing bounce run backwards and upside down.
    return start + change - change * Bounce(1 - value);
}

float EaseOutBounce(float start, float end, float value)
{
    return start + (end - start) * Bounce(value);
}

float EaseInOutBounce(float start, float end, float value)
{
    const float change = end - start;
    const float t = 2 * value;
    // The first half is a half-size EaseInBounce, the second a half-size EaseOutBounce that begins
    // at the midpoint.
    return t < 1 ? start + (change - change * Bounce(1 - t)) / 2 : start + change * Bounce(t - 1) / 2 + change / 2;
}

float EaseInBack(float start, float end, float value)
{
    return start + (end - start) * Back(value, Overshoot);
}

float EaseOutBack(float start, float end, float value)
{
    return start + (end - start) * (1 - Back(1 - value, Overshoot));
}

float EaseInOutBack(float start, float end, float value)
{
    const float t = 2 * value;
    // The second half mirrors the first, with the overshoot beyond the end. Both pieces give 1 at
    // t = 1, because Back(1) is 1.
    return start + (end - start) / 2 * (t < 1 ? Back(t, InOutOvershoot) : 2 - Back(2 - t, InOutOvershoot));
}

float EaseInElastic(float start, float end, float value)
{
    const float change = end - start;
    // The ends are returned directly, because the exponential factor does not reach zero and would
    // leave a remainder of the swing.
    if (value == 0 || value == 1)
        return start + change * value;
    return start - change * Expo(value - 1) * std::sin(Phase(value - 1));
}

float EaseOutElastic(float start, float end, float value)
{
    const float change = end - start;
    if (value == 0 || value == 1)
        return start + change * value;
    return start + change + change * Expo(-value) * std::sin(Phase(value));
}

float EaseInOutElastic(float start, float end, float value)
{
    const float change = end - start;
    if (value == 0 || value == 1)
        return start + change * value;
    // Moves the middle to 0, so that the swing is largest around it and dies out towards both ends
    // through -std::abs(u).
    const float u = 2 * value - 1;
    const float swing = change / 2 * Expo(-std::abs(u)) * std::sin(Phase(u));
    return u < 0 ? start - swing : start + change + swing;
}

Function GetEasingFunction(Ease ease)
{
    // The order must be that of Ease, since the number is the index. A new curve needs its place
    // in both, and in the table of GetEasingFunctionDerivative.
    static constexpr std::array functions{EaseInQuad, EaseOutQuad, EaseInOutQuad, EaseInCubic, EaseOutCubic,
        EaseInOutCubic, EaseInQuart, EaseOutQuart, EaseInOutQuart, EaseInQuint, EaseOutQuint, EaseInOutQuint,
        EaseInSine, EaseOutSine, EaseInOutSine, EaseInExpo, EaseOutExpo, EaseInOutExpo, EaseInCirc, EaseOutCirc,
        EaseInOutCirc, Linear, Spring, EaseInBounce, EaseOutBounce, EaseInOutBounce, EaseInBack, EaseOutBack,
        EaseInOutBack, EaseInElastic, EaseOutElastic, EaseInOutElastic};
    const auto index = static_cast<size_t>(ease);
    // A negative number would become a huge size_t in the cast, so this one comparison covers both
    // sides of the range.
    return functions[index < functions.size() ? index : 0];
}

}
