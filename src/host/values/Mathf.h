#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

/// Arithmetic on 32-bit floats.
namespace Quorvane::Mathf {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float Deg2Rad = Pi / 180;
constexpr float Rad2Deg = 180 / Pi;

/// Unlike std::clamp it accepts min > max, and then tests min first.
constexpr float Clamp(float value, float min, float max)
{
    return value < min ? min : value > max ? max : value;
}

constexpr float Clamp01(float value)
{
    return Clamp(value, 0, 1);
}

/// Halves go to the even neighbour.
inline float Round(float value)
{
    return std::nearbyint(value);
}

/// Halves go to the even neighbour; what no int can hold gives the lowest int.
inline int RoundToInt(double value)
{
    const double rounded = std::nearbyint(value);
    return std::abs(rounded) <= std::numeric_limits<int>::max() ? static_cast<int>(rounded)
                                                                : std::numeric_limits<int>::min();
}

inline bool Approximately(float a, float b)
{
    return std::abs(b - a)
        < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

/// For floats, vectors and colours.
template <class T>
constexpr T LerpUnclamped(T from, T to, float fraction)
{
    return from + (to - from) * fraction;
}

template <class T>
constexpr T Lerp(T from, T to, float fraction)
{
    return LerpUnclamped(from, to, Clamp01(fraction));
}

constexpr float InverseLerp(float from, float to, float value)
{
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

}
