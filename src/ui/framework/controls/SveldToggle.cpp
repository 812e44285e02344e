/*
 * Drives two transition lists, one for selection states and one for on and off. While the toggle
 * is on, a selection state may be redirected to the matching on/off transition, so that two
 * transitions do not compete for one target.
 */
#include "ui/framework/controls/SveldToggle.h"

namespace Quorvane::SveldUi {

void SveldToggle::ValueChanged(bool on, bool immediate)
{
    _sveldToggleTransitions.SetState(on ? "On" : "Off", immediate);
}

void SveldToggle::DoStateTransition(SelectionState state, bool instant)
{
    Toggle::DoStateTransition(state, instant);
    if (!Object()->IsActiveInHierarchy())
        return;
    // Selected is not redirected, even while the toggle is on.
    const bool redirects = IsOn() && state != SelectionState::Selected;
    for (Transitions* transitions : _sveldTransitions)
        (redirects ? ReceiverWhileOn(transitions) : transitions)->SetState(ToText(state), instant);
}

void SveldToggle::OnEnable()
{
    _listener = OnValueChanged().Connect(this, [this](bool) { ValueChanged(IsOn()); });
    Toggle::OnEnable();
    // Enabling shows both states at once, without animation, the on/off state first.
    ValueChanged(IsOn(), true);
    DoStateTransition(IsInteractable() ? SelectionState::Normal : SelectionState::Disabled, true);
}

void SveldToggle::OnDisable()
{
    OnValueChanged().Disconnect(_listener);
    Toggle::OnDisable();
}

Transitions* SveldToggle::ReceiverWhileOn(Transitions* transitions) const
{
    const auto found = std::ranges::find_if(_sveldToggleTransitions, [transitions](const Transitions* other) {
        return transitions->TransitionStates() && other->TransitionStates() && other->Mode() == transitions->Mode()
            && other->TransitionStates()->Target() == transitions->TransitionStates()->Target();
    });
    // The first match wins, and without one the selection transition receives the state itself.
    return found == _sveldToggleTransitions.end() ? transitions : *found;
}

}
