#pragma once

#include "host/graphics/CanvasGroup.h"
#include "ui/framework/animations/BaseLayoutAnimation.h"

namespace Quorvane::SveldLayout {

/// Fades the object through its canvas group, which is added if it has none.
class Fade : public BaseLayoutAnimation {
public:
    using BaseLayoutAnimation::BaseLayoutAnimation;

    static LayoutAnimationPtr In(float duration = DEFAULT_DURATION, float delay = 0, Ease easing = DEFAULT_EASING)
    {
        return std::make_shared<Fade>(TransitionDirection::Appear, duration, delay, easing);
    }

    static LayoutAnimationPtr Out(float duration = DEFAULT_DURATION, float delay = 0, Ease easing = DEFAULT_EASING)
    {
        return std::make_shared<Fade>(TransitionDirection::Disappear, duration, delay, easing);
    }

    /// From half its opacity on, a page that fades in over another reads as the page in front.
    bool Reveals() const override { return Amount() >= 0.5f; }

protected:
    void UpdateState(SceneObject& object, float amount) override
    {
        object.GetOrAddComponent<CanvasGroup>()->SetAlpha(amount);
    }
};

}
