/*
 * Runs two sets of animations side by side, one for the object that appears and one for the object
 * that disappears. Each animation's end signal leads to CheckFinished(), which reports a side when
 * its last animation is through, and the whole when both are.
 */
#include "ui/framework/animations/LayoutTransition.h"

#include "host/core/Exception.h"

namespace Quorvane::SveldLayout {

LayoutTransitionPtr LayoutTransition::SetInAnimations(std::vector<LayoutAnimationPtr> appearAnimations)
{
    return Fill(_in, std::move(appearAnimations));
}

LayoutTransitionPtr LayoutTransition::SetOutAnimations(std::vector<LayoutAnimationPtr> disappearAnimations)
{
    return Fill(_out, std::move(disappearAnimations));
}

void LayoutTransition::StartAllAnimations(SceneObject* appearingObject, SceneObject* disappearingObject)
{
    StartInAnimations(appearingObject);
    StartOutAnimations(disappearingObject);
}

void LayoutTransition::Update()
{
    // Animations that were not started, or were just restored by the last one to end, ignore this
    // step.
    for (const Side* side : {&_in, &_out})
        std::ranges::for_each(side->animations, &ILayoutAnimation::Update);
}

void LayoutTransition::RestoreAllAnimations()
{
    RestoreInAnimations();
    RestoreOutAnimations();
}

LayoutTransitionPtr LayoutTransition::Fill(Side& side, std::vector<LayoutAnimationPtr> animations)
{
    // A second filling would leave the listeners of the first connected. An empty list does not
    // count as a filling.
    if (!side.animations.empty()) {
        throw Exception(
            "SetInTransitions() and SetOutTransition() must each be called only once per LayoutTransitionGroup.");
    }
    side.animations = std::move(animations);
    for (const LayoutAnimationPtr& animation : side.animations)
        animation->AnimationFinishedCallback().Connect(this, [this, &side](ILayoutAnimation&) { CheckFinished(side); });
    // Needs the transition to be held by a shared_ptr already.
    return shared_from_this();
}

void LayoutTransition::Start(Side& side, SceneObject* object)
{
    side.hasStarted = true;
    for (const LayoutAnimationPtr& animation : side.animations)
        animation->Start(object);
    // No animation will signal the end of an empty side, so it is reported here.
    if (side.animations.empty())
        CheckFinished(side);
}

void LayoutTransition::CheckFinished(Side& side)
{
    if (!side.HasEnded())
        return;
    side.finished();
    if (_in.HasEnded() && _out.HasEnded()) {
        // Comes before the last signal, so its listeners find both objects as they were before the
        // transition, and the animations ready for another run.
        RestoreAllAnimations();
        _finishedCompletely();
    }
}

float LayoutTransition::Side::Duration() const
{
    float longest = 0;
    // A delay of 0.25 with a duration of 0.5 outlasts a plain 0.5, and gives 0.75. An empty side
    // gives 0.
    for (const LayoutAnimationPtr& animation : animations)
        longest = std::max(longest, animation->StartDelayInSeconds() + animation->DurationInSeconds());
    return longest;
}

bool LayoutTransition::Side::HasEnded() const
{
    return std::ranges::all_of(animations, &ILayoutAnimation::HasEnded);
}

void LayoutTransition::Side::Restore()
{
    hasStarted = false;
    std::ranges::for_each(animations, &ILayoutAnimation::Restore);
}

}
