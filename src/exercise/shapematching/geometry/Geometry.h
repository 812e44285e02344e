#pragma once

#include "host/values/Mathf.h"
#include "host/values/Vector.h"

// Study data depends on the scores, so this library keeps to 32-bit floats and to its order of operations.
namespace Quorvane::ShapeMatching {

inline float SquaredDistance(Vector2 a, Vector2 b)
{
    return (a - b).SqrMagnitude();
}

inline bool IsSamePoint(Vector2 a, Vector2 b)
{
    return SquaredDistance(a, b) < 9.99999944e-11f;
}

/// In degrees. Rounded from the double result, on which the maths libraries of all devices agree.
inline float DirectionAngle(Vector2 direction)
{
    return static_cast<float>(std::atan2(double{direction.y}, double{direction.x})) * 57.29578f;
}

/// The shortest turn between two angles, in (-180, 180].
inline float DeltaAngle(float from, float to)
{
    const float difference = to - from;
    const float turn = Mathf::Clamp(difference - std::floor(difference / 360) * 360, 0, 360);
    return turn > 180 ? turn - 360 : turn;
}

/// For results that a zero denominator can spoil.
inline float FiniteOrZero(float value)
{
    return std::isfinite(value) ? value : 0;
}

}
