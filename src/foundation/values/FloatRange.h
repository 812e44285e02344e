/*
 * Holds two bounds and draws numbers between them from the global source, a given generator or the
 * caller's own function.
 */
#pragma once

#include "foundation/data/Randomizer.h"
#include "host/core/Exception.h"
#include "host/values/Random.h"

#include <algorithm>
#include <functional>

namespace Quorvane::Utilities {

/// An interval to draw from. Its minimum gives way, so that it never lies above the maximum.
class FloatRange {
public:
    FloatRange(float min, float max)
        : _min(std::min(min, max))
        , _max(max)
    {
    }

    float Min() const { return _min; }
    // Both setters build a new range, so the constructor's rule applies: in 2 to 5, SetMin(7)
    // gives 5 to 5 and SetMax(1) gives 1 to 1.
    void SetMin(float value) { *this = {value, _max}; }
    float Max() const { return _max; }
    void SetMax(float value) { *this = {_min, value}; }

    float GetRandom() const { return Random::FloatRange(_min, _max); }
    float GetRandom(Randomizer& generator) const { return _min + (_max - _min) * generator.NextFloat(); }
    float GetRandom(const std::function<float(float min, float max)>& randomizeFunction) const
    {
        // Calling an empty std::function would raise std::bad_function_call instead.
        if (!randomizeFunction)
            throw ArgumentNullException("randomizeFunction must be specified");
        return randomizeFunction(_min, _max);
    }

private:
    float _min;
    float _max;
};

}
