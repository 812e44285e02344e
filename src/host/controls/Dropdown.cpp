/*
 * Opens a list of options in front of the scene and turns a choice in it into the value. Show
 * builds the list from the two templates and puts it under a blocker, whose existence is also the
 * mark of being open. Hide destroys the blocker and the list with it. A toggled item closes the
 * list and sets the value, which updates the caption and raises the signal if the value differs.
 */
#include "host/controls/Dropdown.h"

#include "host/app/Screen.h"
#include "host/app/Templates.h"
#include "host/controls/ScrollRect.h"
#include "host/controls/Toggle.h"
#include "host/core/Exception.h"
#include "host/input/EventTrigger.h"
#include "host/layout/LayoutRebuilder.h"

namespace Quorvane {
namespace {

// Draws nothing, but gives the blocker a graphic for the pointer to hit.
class InvisibleGraphic : public Graphic {
    std::unique_ptr<QQuickItem> CreateItem() override { return std::make_unique<QQuickItem>(); }
    void Rebuild() override { }
};

void MoveOntoScreen(SceneObject& object)
{
    const auto corners = object.WorldCorners();
    Vector2 shift;
    // Zero, no move, is kept if it lies within the limits. A list from -30 to 170 on a screen of
    // 800 has the limits 30 and 630, and so moves by 30.
    for (int axis : {0, 1})
        shift[axis] = Mathf::Clamp(0, -corners[0][axis], (Screen::Size() - corners[2])[axis]);
    object.SetWorldPosition(object.WorldPosition() + shift);
}

}

void Dropdown::SetOptions(const QStringList& options)
{
    Hide();
    _options = options;
    ShowCaption();
}

void Dropdown::SetValue(int index)
{
    const int before = Value();
    // The index is stored as given and limited only when read. A 3 set before there are options
    // reads as 0, and as 3 once five options are there.
    _value = index;
    ShowCaption();
    if (Value() != before)
        _valueChanged(Value());
}

void Dropdown::SetCaption(TextGraphic* caption)
{
    _caption = caption;
    ShowCaption();
}

void Dropdown::Show()
{
    if (IsExpanded() || !IsActiveAndEnabled() || !IsInteractable())
        return;
    if (!_listTemplate || !_itemTemplate)
        throw InvalidOperationException(ToString() + " needs a list template and an item template.");
    OnCreatingList();

    SceneObject* list = Templates::Instantiate(*_listTemplate, Object());
    _blocker = SceneObject::Create("Dropdown blocker");
    _blocker->AddComponent<InvisibleGraphic>();
    _blocker->AddComponent<EventTrigger>()->On(EventTriggerType::PointerClick).Connect(this, [this](auto&) { Hide(); });
    // The blocker is not a child of the dropdown, so the list is made under the dropdown first to
    // get its place from there.
    list->SetParent(_blocker, true);

    const auto* scroll = list->GetComponentInChildren<ScrollRect>();
    for (int index = 0; index < _options.size(); ++index)
        AddItem(index, scroll && scroll->Content() ? scroll->Content() : list);
    // The corners are right only after the layout has taken in the new items.
    LayoutRebuilder::ForceRebuild(list);
    MoveOntoScreen(*list);
}

void Dropdown::Hide()
{
    // The reference is cleared first, so a further Hide during the destruction finds nothing to
    // do.
    if (SceneObject* blocker = std::exchange(_blocker, nullptr)) {
        OnDestroyingList();
        blocker->DestroyImmediately();
    }
}

void Dropdown::OnDisable()
{
    Hide();
    Selectable::OnDisable();
}

void Dropdown::AddItem(int index, SceneObject* parent)
{
    const SceneObject* item = Templates::Instantiate(*_itemTemplate, parent);
    auto* toggle = item->GetComponentInChildren<Toggle>();
    auto* label = item->GetComponentInChildren<TextGraphic>();
    if (!toggle || !label)
        throw InvalidOperationException("The items of " + ToString() + " need a toggle and a text.");
    label->SetText(_options[index]);
    // Set before the listener is connected, or marking the current option would count as a choice.
    toggle->SetIsOn(index == Value());
    toggle->OnValueChanged().Connect(this, [this, index](bool) {
        Hide();
        SetValue(index);
    });
}

void Dropdown::ShowCaption()
{
    // Without options this is an empty text.
    if (_caption)
        _caption->SetText(_options.value(Value()));
}

}
