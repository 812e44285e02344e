/*
 * Fills a span of time within a transition, starting and signalling its end like other animations
 * but leaving the object untouched.
 */
#pragma once

#include "ui/framework/animations/BaseLayoutAnimation.h"

namespace Quorvane::SveldLayout {

/// Only waits.
class Idle : public BaseLayoutAnimation {
public:
    explicit Idle(float duration = DEFAULT_DURATION)
        : BaseLayoutAnimation(TransitionDirection::Appear, duration, 0, DEFAULT_EASING)
    {
    }

protected:
    void UpdateState(SceneObject&, float) override { }
};

}
