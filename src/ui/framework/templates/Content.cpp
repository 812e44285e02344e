#include "ui/framework/templates/Content.h"

#include "host/controls/Selectable.h"

namespace Quorvane::SveldLayout {
namespace {

const ContentData* DataOf(const SceneObject& object)
{
    const Content* content = object.GetComponent<Content>();
    return content ? content->Data().get() : nullptr;
}

/// Breadth first. What lies inside a nested content belongs to that one.
template <class T>
T* FindOwn(SceneObject& root)
{
    std::vector<SceneObject*> queue{&root};
    for (size_t index = 0; index < queue.size(); ++index) {
        if (T* found = queue[index]->GetComponent<T>())
            return found;
        for (SceneObject* child : queue[index]->Children()) {
            const Content* nested = child->GetComponent<Content>();
            if (!nested || (!nested->Data() && nested->Key().isEmpty()))
                queue.push_back(child);
        }
    }
    return nullptr;
}

/// A nested content that is switched off has no handlers, so its controls must not look as if they worked.
void SetControlsInteractable(const SceneObject& object, bool interactable)
{
    for (Selectable* control : object.GetComponents<Selectable>())
        control->SetInteractable(interactable);
    for (const SceneObject* child : object.Children()) {
        const ContentData* nested = DataOf(*child);
        if (!interactable || !nested || nested->IsInteractible())
            SetControlsInteractable(*child, interactable);
    }
}

}

void Content::Initialize(ContentDataPtr data)
{
    _data = std::move(data);
    ShowContentsOf(*_data);
    _overriddenValues.Invoke();
    _overriddenValues.InvokeOverrides(ValueOverrides(_data->OverriddenArguments()));

    _data->OverrideArgumentEventHandler().Connect(this,
        [this](const QString& id, const ValueArguments& values) { _overriddenValues.InvokeOverride(id, values); });
    _data->EventTriggerAddedEventHandler().Connect(this, std::bind_front(&Content::AddEvent, this));
    _data->InteractionStateChangedEventHandler().Connect(this, std::bind_front(&Content::ApplyInteraction, this));
    _data->VisibilityChangedEventHandler().Connect(this, std::bind_front(&SceneObject::SetActive, Object()));
    _data->ClearingAllEventsEventHandler().Connect(this, std::bind_front(&Content::ClearEvents, this));

    ApplyInteraction(_data->IsInteractible());
    Object()->SetActive(_data->IsVisible());
}

void Content::ApplyInteraction(bool isInteractible)
{
    if (_trigger)
        _trigger->Entries().clear();
    for (const EventTriggerEntryPtr& entry : _data->CustomEvents())
        AddEvent(entry);
    SetControlsInteractable(*Object(), isInteractible);
}

void Content::AddEvent(const EventTriggerEntryPtr& entry)
{
    // A refused click reaches only a control that is switched off, so its handlers stay while the others go.
    if (!_data->IsInteractible() && entry->type != EventTriggerType::RefusedClick)
        return;
    // An entry of that kind which is not this one was left behind by ClearCustomEvents for another kind.
    auto& entries = Trigger().Entries();
    std::erase_if(entries, [&entry](const EventTriggerEntryPtr& other) { return other->type == entry->type; });
    entries.push_back(entry);
}

void Content::ClearEvents(std::optional<EventTriggerType> type)
{
    if (!_trigger)
        return;
    std::erase_if(_trigger->Entries(), [type](const EventTriggerEntryPtr& entry) {
        if (type && entry->type != type)
            return false;
        entry->callback.Clear();
        return true;
    });
}

EventTrigger& Content::Trigger()
{
    if (!_trigger)
        _trigger = FindOwn<EventTrigger>(*Object());
    if (!_trigger) {
        const Selectable* control = FindOwn<Selectable>(*Object());
        _trigger = (control ? control->Object() : Object())->AddComponent<EventTrigger>();
    }
    return *_trigger;
}

}
