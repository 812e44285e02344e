#pragma once

#include "host/core/Signal.h"
#include "host/scene/Component.h"
#include "ui/framework/Namespace.h"

namespace Quorvane::Veltaro {

/// Plays a value from a start to an end, or back, and reports each step.
template <class T>
class SimpleAnimationBase : public Component {
public:
    /// Replaces the run that is under way.
    void Play(bool playForwards)
    {
        _currentAnimation.Stop();
        _currentAnimation = DoPlay(playForwards ? _startValue : _endValue, playForwards ? _endValue : _startValue,
            _duration, _delay, [this](T value) { _applyValue(value); });
    }

    Signal<T>& ApplyAnimationValueCallback() { return _applyValue; }

protected:
    virtual RoutineHandle DoPlay(T from, T to, float duration, float delay, std::function<void(T)> applyValue) = 0;

    void OnCreate() override
    {
        if (_startOnAwake)
            Play(true);
    }

    float _duration = 1;
    float _delay = 0;
    T _startValue{};
    T _endValue{};
    bool _startOnAwake = false;

private:
    Signal<T> _applyValue;
    RoutineHandle _currentAnimation;
};

}
