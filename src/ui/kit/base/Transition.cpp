/*
 * Builds the transitions on first use and hands out references to them. FadeOutBehind gives all of
 * them the same half-second fade-out for the old layout, so they differ only in how the new one
 * comes in.
 */
#include "ui/kit/base/Transition.h"

#include "ui/framework/animations/Fade.h"
#include "ui/framework/animations/Idle.h"

namespace Quorvane::Veltaro::Transition {
namespace {

constexpr float Duration = 0.5f;

LayoutTransitionPtr FadeOutBehind(LayoutAnimationPtr appearing)
{
    return LayoutTransition::Create()->SetInAnimations({std::move(appearing)})->SetOutAnimations({Fade::Out(Duration)});
}

LayoutTransitionPtr CrossFade()
{
    return FadeOutBehind(Fade::In(Duration, 0.15f));
}

}

const LayoutTransitionPtr& BackTransition()
{
    // Built at the first call and kept until the program ends, so a caller may hold the reference.
    // The presets below work alike, and none shares its object with another.
    static const auto preset = CrossFade();
    return preset;
}

const LayoutTransitionPtr& SlideDown()
{
    static const auto preset = CrossFade();
    return preset;
}

const LayoutTransitionPtr& SlideUp()
{
    static const auto preset = CrossFade();
    return preset;
}

const LayoutTransitionPtr& SlideFromLeft()
{
    static const auto preset = CrossFade();
    return preset;
}

const LayoutTransitionPtr& SlideFromRight()
{
    static const auto preset = CrossFade();
    return preset;
}

const LayoutTransitionPtr& FadeIn()
{
    static const auto preset = FadeOutBehind(Fade::In(Duration));
    return preset;
}

const LayoutTransitionPtr& FadeOut()
{
    // Idle runs as long as the fade-out that it accompanies.
    static const auto preset = FadeOutBehind(std::make_shared<Idle>(Duration));
    return preset;
}

}
