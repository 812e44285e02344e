/*
 * Holds the timing and state that the concrete animations share, so that a subclass only has to
 * say in UpdateState() what an amount means for the object. Its user calls Start() once and then
 * Update() each frame until HasEnded().
 */
#pragma once

#include "foundation/values/EasingFunction.h"
#include "ui/framework/animations/ILayoutAnimation.h"

namespace Quorvane::SveldLayout {

/// Runs a state from 0 to 1 to appear, or from 1 to 0 to disappear.
class BaseLayoutAnimation : public ILayoutAnimation {
public:
    using Ease = EasingFunction::Ease;

    static constexpr float DEFAULT_DURATION = 0.5f;
    static constexpr Ease DEFAULT_EASING = Ease::Linear;

    BaseLayoutAnimation(TransitionDirection direction, float duration, float delay, Ease easing);

    TransitionDirection GetTransitionDirection() const override { return _direction; }
    float DurationInSeconds() const override { return _duration; }
    float StartDelayInSeconds() const override { return _delay; }
    Signal<ILayoutAnimation&>& AnimationFinishedCallback() override { return _finished; }
    bool WasStarted() const override { return _wasStarted; }
    bool HasEnded() const override { return _hasEnded; }

    void Start(SceneObject* transitionObject) override;
    void Update() override;
    void Restore() override;

protected:
    /// The state last applied.
    float Amount() const { return _amount; }
    /// At 1 the object is as it was found.
    virtual void UpdateState(SceneObject& object, float amount) = 0;

private:
    // Remembers the amount even when there is no object, so the animation still runs to its end
    // and signals it.
    void Apply(float amount);
    float AmountAt(float progress) const { return _direction == TransitionDirection::Appear ? progress : 1 - progress; }

    TransitionDirection _direction;
    float _duration;
    float _delay;
    EasingFunction::Function _easing;
    // Fired by Update() at the end of the run, not by Restore().
    Signal<ILayoutAnimation&> _finished;
    Ref<SceneObject> _transitionObject;
    // Seconds since Start(), the delay included.
    float _time = 0;
    // Is 1 before the first start and after Restore(), whichever the direction.
    float _amount = 1;
    // Stays true after the end, until Restore().
    bool _wasStarted = false;
    bool _hasEnded = false;
};

}
