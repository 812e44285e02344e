/*
 * Puts a state's value on its target, one ApplyState for each kind of transition. Apply in the
 * base class calls these only once it has found the state and a target, so none of them checks for
 * null. Kinds that fade hand the target a duration, which is 0 for an instant change. Material
 * parameters are faded here instead, by a routine on the image that is tracked in a list.
 */
#include "ui/framework/states/TransitionKinds.h"

#include "host/frames/FrameLoop.h"

namespace Quorvane::SveldUi {
namespace {

struct PropertyFade {
    Ref<SveldImage> image;
    int propertyIndex;
    RoutineHandle routine;
};

// Shared by all MaterialPropertyTransition objects, so that two of them on the same image and
// parameter stop each other's fades instead of both writing to it.
std::vector<PropertyFade> propertyFades;

/// The image owns the routine, and so outlives it.
Routine FadeProperty(SveldImage* image, int index, float from, float to, float duration)
{
    // With start 10, duration 0.1 and a fade from 0 to 1, a frame at 10.05 sets 0.5.
    for (const double start = FrameLoop::Time(); FrameLoop::Time() < start + duration;) {
        image->SetMaterialProperty(
            index, Mathf::Lerp(from, to, static_cast<float>(FrameLoop::Time() - start) / duration));
        co_await NextFrame();
    }
    // Frames seldom fall on the exact end, so the last value set in the loop lies short of the
    // goal.
    image->SetMaterialProperty(index, to);
}

}

void ColorTransitions::ApplyState(const TransitionState& state, bool instant)
{
    // Changes the field itself, so the 1 stays for later states. A factor of 0 would make every
    // state's colour the same.
    if (ColorMultiplier <= std::numeric_limits<float>::denorm_min())
        ColorMultiplier = 1;
    Target()->CrossFadeColor(state.StateObject * ColorMultiplier, Duration(instant));
}

void Color32Transitions::ApplyState(const TransitionState& state, bool instant)
{
    Target()->CrossFadeColor(state.StateObject.ToColor(), Duration(instant));
}

void AlphaTransitions::ApplyState(const TransitionState& state, bool instant)
{
    Target()->CrossFadeAlpha(state.StateObject, Duration(instant));
}

void SpriteSwapTransitions::ApplyState(const TransitionState& state, bool)
{
    Target()->SetSprite(state.StateObject);
}

void ObjectActivenessTransitions::ApplyState(const TransitionState& state, bool)
{
    Target()->SetActive(state.StateObject);
}

void AnimationTransitions::ApplyState(const TransitionState& state, bool)
{
    if (!Target()->IsActiveAndEnabled() || !Target()->HasController() || state.StateObject.isEmpty())
        return;
    // A trigger still waiting from an earlier state could otherwise fire after this one.
    for (const TransitionState& other : GetTransitionStates())
        Target()->ResetTrigger(other.StateObject);
    Target()->SetTrigger(state.StateObject);
}

void MaterialPropertyTransition::ApplyState(const TransitionState& state, bool instant)
{
    SveldImage* image = Target();
    const float from = image->GetMaterialPropertyValue(PropertyIndex);
    // Must come before the direct set below, or a running fade would overwrite that value on its
    // next frame. Entries whose routine has ended go too, whatever image they belong to.
    std::erase_if(propertyFades, [&](const PropertyFade& fade) {
        if (fade.image == image && fade.propertyIndex == PropertyIndex)
            fade.routine.Stop();
        return !fade.routine.IsRunning();
    });

    if (Duration(instant) <= 0 || !image->IsActiveAndEnabled())
        return image->SetMaterialProperty(PropertyIndex, state.StateObject);
    // The fade begins at the value the parameter has now: one from 0 to 1 that is broken off at
    // 0.4 goes back from 0.4.
    propertyFades.push_back({image, PropertyIndex,
        image->StartRoutine(FadeProperty(image, PropertyIndex, from, state.StateObject, Duration(instant)))});
}

void LocationAnimationTransitions::ApplyState(const TransitionState& state, bool)
{
    Target()->StartAnimation(state.StateObject);
}

}
