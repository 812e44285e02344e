/*
 * Reduces the flags for interaction, pointer and selection to a single state and shows it as a
 * tint. A flag set through Change leads to Refresh, which shows the state only if it differs from
 * the one shown last. The selection itself belongs to the event system; _hasSelection is the
 * control's own copy.
 */
#include "host/controls/Selectable.h"

#include "host/graphics/CanvasGroup.h"
#include "host/input/EventSystem.h"
#include "host/text/TextGraphic.h"

namespace Quorvane {

bool Selectable::IsInteractable() const
{
    return _interactable && CanvasGroup::AllowsInteraction(Object());
}

void Selectable::SetInteractable(bool interactable)
{
    Change(_interactable, interactable);
}

// The first match wins: a selected control that is held down is Pressed, and one that can't be
// used is Disabled whatever the pointer does.
SelectionState Selectable::CurrentSelectionState() const
{
    if (!IsInteractable())
        return SelectionState::Disabled;
    if (_pointerDown)
        return SelectionState::Pressed;
    if (_hasSelection)
        return SelectionState::Selected;
    return _pointerInside ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::Select()
{
    EventSystem::SetSelected(Object());
}

Graphic* Selectable::TargetGraphic() const
{
    return _targetGraphic || !Object() ? _targetGraphic.Get() : Object()->GetComponent<Graphic>();
}

QString Selectable::AccessibleName() const
{
    if (!_accessibleName.isEmpty() || !Object())
        return _accessibleName;
    QStringList texts;
    for (const TextGraphic* text : Object()->GetComponentsInChildren<TextGraphic>()) {
        if (text->IsEnabled())
            texts += text->ShownText();
    }
    // The placeholders of embedded objects go first, so that the gaps they leave are closed too:
    // "Buy", a placeholder and "5" become "Buy 5".
    return texts.join(' ').remove(QChar::ObjectReplacementCharacter).simplified();
}

void Selectable::OnPointerDown(PointerEventData&)
{
    if (_selectOnPress && IsInteractable())
        Select();
    Change(_pointerDown, true);
}

void Selectable::OnDeselect()
{
    _hasSelection = false;
    if (IsActiveAndEnabled())
        Show(false);
}

void Selectable::DoStateTransition(SelectionState state, bool instant)
{
    if (Graphic* graphic = _tints ? TargetGraphic() : nullptr)
        graphic->CrossFadeColor(TintOf(state), instant ? 0 : FadeSeconds);
}

void Selectable::OnEnable()
{
    // One connection, made when the first control is enabled, serves all controls for good. It
    // refreshes those below the object whose group changed.
    [[maybe_unused]] static const auto connection =
        CanvasGroup::InteractionChanged().Connect(Owner::Forever(), [](SceneObject* branch) {
            for (Selectable* control : branch->GetComponentsInChildren<Selectable>())
                control->Refresh();
        });
    // The selection may have changed while the control was disabled, so the copy is taken anew.
    _hasSelection = EventSystem::Selected() == Object();
    Show(true);
}

void Selectable::OnDisable()
{
    // OnEnable does not reset the pointer flags, so a press left here would still show when the
    // control returns.
    _pointerInside = _pointerDown = _hasSelection = false;
    Show(true);
}

void Selectable::Change(bool& flag, bool value)
{
    if (std::exchange(flag, value) != value)
        Refresh();
}

void Selectable::Refresh()
{
    // An inactive control needs no refresh, as OnEnable shows its state afresh.
    if (!IsActiveAndEnabled())
        return;
    // A control that can no longer be used gives up the selection, but only if the event system
    // still names it as the selected one.
    if (_hasSelection && !IsInteractable() && EventSystem::Selected() == Object())
        EventSystem::SetSelected(nullptr);
    if (CurrentSelectionState() != _shownState)
        Show(false);
}

void Selectable::Show(bool instant)
{
    _shownState = CurrentSelectionState();
    // A quick tap is over before a fade would show.
    DoStateTransition(_shownState, instant || _shownState == SelectionState::Pressed);
}

Color Selectable::TintOf(SelectionState state) const
{
    switch (state) {
    case SelectionState::Highlighted:
    case SelectionState::Selected:
        return _highlightedColor;
    case SelectionState::Pressed:
        return _pressedColor;
    case SelectionState::Disabled:
        return _disabledColor;
    default:
        return _normalColor;
    }
}

}
