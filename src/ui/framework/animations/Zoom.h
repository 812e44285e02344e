/*
 * Animates the scale of an object, with From for appearing and To for disappearing. Both factories
 * differ only in the direction they hand to the base class, and the same blend in UpdateState
 * serves both.
 */
#pragma once

#include "ui/framework/animations/BaseLayoutAnimation.h"

namespace Quorvane::SveldLayout {

/// Scales the object between a target scale and its normal size.
class Zoom : public BaseLayoutAnimation {
public:
    Zoom(float scale, TransitionDirection direction, float duration, float delay, Ease easing)
        : BaseLayoutAnimation(direction, duration, delay, easing)
        , _targetScale(scale)
    {
    }

    static LayoutAnimationPtr From(
        float scale, float duration = DEFAULT_DURATION, float delay = 0, Ease easing = DEFAULT_EASING)
    {
        return std::make_shared<Zoom>(scale, TransitionDirection::Appear, duration, delay, easing);
    }

    static LayoutAnimationPtr To(
        float scale, float duration = DEFAULT_DURATION, float delay = 0, Ease easing = DEFAULT_EASING)
    {
        return std::make_shared<Zoom>(scale, TransitionDirection::Disappear, duration, delay, easing);
    }

    float TargetScale() const { return _targetScale; }
    bool Reveals() const override { return HasEnded(); }

protected:
    void UpdateState(SceneObject& object, float amount) override
    {
        // Linear blend: a target of 0.5 gives 0.5 at amount 0, 0.75 at 0.5 and 1 at 1. The result
        // replaces the object's own scale on all three axes.
        const float scale = _targetScale * (1 - amount) + amount;
        object.SetLocalScale({scale, scale, scale});
    }

private:
    float _targetScale;
};

}
