/*
 * Keeps keys sorted by time and blends the two around a given time, after WithinKeys has mapped
 * times beyond the ends.
 */
#include "host/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Quorvane {

void AnimationCurve::SetKeys(std::vector<Keyframe> keys)
{
    _keys = std::move(keys);
    std::ranges::stable_sort(_keys, {}, &Keyframe::time);
}

float AnimationCurve::Evaluate(float time) const
{
    if (_keys.empty())
        return 0;
    time = WithinKeys(time);
    // Finds the first key strictly later, so keys that share a time make a jump to the last of
    // them, and span is never 0.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Keyframe::time);
    if (next == _keys.begin())
        return _keys.front().value;
    if (next == _keys.end())
        return _keys.back().value;

    // The cubic that has the values and slopes of both keys.
    const Keyframe& previous = *std::prev(next);
    const float span = next->time - previous.time;
    const float t = (time - previous.time) / span;
    return previous.value + (next->value - previous.value) * t * t * (3 - 2 * t)
        + span * t * (1 - t) * (previous.outTangent * (1 - t) - next->inTangent * t);
}

float AnimationCurve::WithinKeys(float time) const
{
    const float start = _keys.front().time;
    const float length = Duration() - start;
    const WrapMode mode = time < start ? PreWrapMode : time > Duration() ? PostWrapMode : WrapMode::Clamp;
    // Clamp needs no mapping, since Evaluate gives the end values itself.
    if (mode == WrapMode::Clamp || length == 0)
        return time;
    const float period = mode == WrapMode::Loop ? length : 2 * length;
    // Floor keeps the phase from going negative before the first key. With keys from 0 to 2, time
    // 5 loops to 1, and time 3 ping-pongs to 4 - 3 = 1.
    const float phase = time - start - period * std::floor((time - start) / period);
    return start + (phase > length ? period - phase : phase);
}

}
