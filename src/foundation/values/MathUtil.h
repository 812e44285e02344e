#pragma once

#include "foundation/Namespace.h"

namespace Quorvane::Utilities::MathUtil {

constexpr float DEFAULT_EPSILON = 0.00001f;

bool IsZero(float value, float threshold = DEFAULT_EPSILON);
bool IsOne(float value, float threshold = DEFAULT_EPSILON);

/// Near zero, not near `second`, when `first` misses a multiple only by rounding.
float Remainder(float first, float second);

}
