/*
 * Steps one animation by frame time: Start() applies the first state, Update() moves it along
 * after the delay, and Restore() resets it for another run.
 */
#include "ui/framework/animations/BaseLayoutAnimation.h"

#include "host/frames/FrameLoop.h"

namespace Quorvane::SveldLayout {

BaseLayoutAnimation::BaseLayoutAnimation(TransitionDirection direction, float duration, float delay, Ease easing)
    : _direction(direction)
    , _duration(duration)
    , _delay(delay)
    , _easing(EasingFunction::GetEasingFunction(easing))
{
}

void BaseLayoutAnimation::Start(SceneObject* transitionObject)
{
    _transitionObject = transitionObject;
    _time = 0;
    _wasStarted = true;
    _hasEnded = false;
    // Applied before the delay, so an appearing object does not flash up in full while it waits.
    Apply(AmountAt(0));
}

void BaseLayoutAnimation::Update()
{
    if (!_wasStarted || _hasEnded)
        return;
    if (_time < _delay + _duration) {
        // With a delay of 1 and a duration of 2, a time of 1.5 gives 0.25 to appear and 0.75 to
        // disappear, before easing. A duration of 0 never reaches the division.
        if (_time > _delay)
            Apply(_easing(0, 1, AmountAt((_time - _delay) / _duration)));
        _time += FrameLoop::DeltaTime();
        return;
    }
    Apply(AmountAt(1));
    // Set before the signal, whose listeners ask HasEnded() and may call Restore().
    _hasEnded = true;
    _finished(*this);
}

void BaseLayoutAnimation::Restore()
{
    Apply(1);
    _transitionObject = nullptr;
    _time = 0;
    _wasStarted = false;
    _hasEnded = false;
}

void BaseLayoutAnimation::Apply(float amount)
{
    _amount = amount;
    if (_transitionObject)
        UpdateState(*_transitionObject, amount);
}

}
