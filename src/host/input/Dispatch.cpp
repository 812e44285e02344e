/*
 * Finds the components of an object that handle a kind of event, and calls them. Handles,
 * FindReceiver and Send all rest on FindHandler, so the search for a receiver and the delivery
 * judge a component by the same test. Send settles the handlers of one object before it runs the
 * first, while Bubble climbs to the nearest object with a handler and sends to that. Clicks must
 * pass a further test, and a refused one may become a RefusedClick.
 */
#include "host/input/Dispatch.h"

#include "host/controls/Selectable.h"
#include "host/core/HostLog.h"
#include "host/graphics/CanvasGroup.h"
#include "host/input/EventSystem.h"
#include "host/input/EventTrigger.h"

namespace Quorvane::Dispatch {
namespace {

/// Empty when the component does not handle the event.
using Handler = std::function<void(PointerEventData&)>;

// The interfaces are not related to Component, so only a dynamic_cast can find them on the actual
// object. Methods without parameters, such as OnSelect, are called without the pointer.
template <class Interface, class... Args>
Handler Through(Component* component, void (Interface::*method)(Args...))
{
    auto* handler = dynamic_cast<Interface*>(component);
    if (!handler)
        return {};
    return [handler, method]([[maybe_unused]] PointerEventData& pointer) {
        if constexpr (sizeof...(Args) == 0)
            (handler->*method)();
        else
            (handler->*method)(pointer);
    };
}

Handler FindHandler(Component* component, EventTriggerType type)
{
    // A disabled component counts as one that does not handle the event, so FindReceiver can pass
    // over its object to an ancestor.
    if (!component || !component->IsActiveAndEnabled())
        return {};
    // An entry takes precedence over an interface that the same component may implement. A trigger
    // without an entry of this kind is treated like other components below.
    if (auto* trigger = qobject_cast<EventTrigger*>(component); trigger && trigger->HasEntry(type))
        return [trigger, type](PointerEventData& pointer) { trigger->Raise(type, pointer); };

    using enum EventTriggerType;
    switch (type) {
    case PointerEnter:
        return Through(component, &IPointerEnterHandler::OnPointerEnter);
    case PointerExit:
        return Through(component, &IPointerExitHandler::OnPointerExit);
    case PointerDown:
        return Through(component, &IPointerDownHandler::OnPointerDown);
    case PointerUp:
        return Through(component, &IPointerUpHandler::OnPointerUp);
    case PointerClick:
        return Through(component, &IPointerClickHandler::OnPointerClick);
    case InitializePotentialDrag:
        return Through(component, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    case BeginDrag:
        return Through(component, &IBeginDragHandler::OnBeginDrag);
    case Drag:
        return Through(component, &IDragHandler::OnDrag);
    case EndDrag:
        return Through(component, &IEndDragHandler::OnEndDrag);
    case Drop:
        return Through(component, &IDropHandler::OnDrop);
    case Scroll:
        return Through(component, &IScrollHandler::OnScroll);
    case Select:
        return Through(component, &ISelectHandler::OnSelect);
    case Deselect:
        return Through(component, &IDeselectHandler::OnDeselect);
    case UpdateSelected:
        return Through(component, &IUpdateSelectedHandler::OnUpdateSelected);
    case RefusedClick:
        return {};
    }
    return {};
}

bool IsDoomed(const SceneObject& object)
{
    // Both taps of a double tap can arrive before the frame that removes the screen which the first one closed.
    for (const SceneObject* ancestor = &object; ancestor; ancestor = ancestor->Parent()) {
        if (ancestor->IsDoomed())
            return true;
    }
    return false;
}

bool AcceptsClicks(const SceneObject& object)
{
    if (IsDoomed(object))
        return false;
    const auto* control = object.GetComponent<Selectable>();
    // A control answers for itself. An object without one, such as a plain graphic with a click
    // handler, is judged by the canvas groups.
    return control ? control->IsInteractable() : CanvasGroup::AllowsInteraction(&object);
}

/// Greyed by its own switch; a control under a blocked screen or a shade is not asked.
bool IsSwitchedOff(const SceneObject& object)
{
    const auto* control = object.GetComponent<Selectable>();
    return control && !control->IsInteractableSelf() && CanvasGroup::AllowsInteraction(&object) && !IsDoomed(object);
}

}

bool Handles(const SceneObject* object, EventTriggerType type)
{
    return object && std::ranges::any_of(object->Components(), [type](Component* component) {
        return FindHandler(component, type) != nullptr;
    });
}

SceneObject* FindReceiver(SceneObject* object, std::initializer_list<EventTriggerType> types)
{
    // One of the kinds is enough: an object that handles only PointerUp is found for a list of
    // PointerDown and PointerUp. If the search runs past the root the result is null, which Send
    // ignores.
    while (object && std::ranges::none_of(types, std::bind_front(Handles, object)))
        object = object->Parent();
    return object;
}

SceneObject* FindDragReceiver(SceneObject* object)
{
    // An object that handles only Drag is found too. The other drag events are then sent to it and
    // find no handler.
    return FindReceiver(object, {EventTriggerType::BeginDrag, EventTriggerType::Drag, EventTriggerType::EndDrag});
}

void Send(SceneObject* object, EventTriggerType type, PointerEventData& pointer)
{
    if (!object)
        return;
    // Only clicks are tested, so presses and releases still reach a disabled control. A refused
    // click is not offered to an ancestor.
    if (type == EventTriggerType::PointerClick && !AcceptsClicks(*object)) {
        // The nested call goes no deeper, because RefusedClick does not meet the condition above.
        if (IsSwitchedOff(*object))
            Send(object, EventTriggerType::RefusedClick, pointer);
        return;
    }
    // Settled beforehand: a toggle whose listener hides the screen must not rob the trigger beside it of the click.
    std::vector<Handler> handlers;
    for (Component* component : object->Components()) {
        if (Handler handler = FindHandler(component, type))
            handlers.push_back(Bind(component, std::move(handler)));
    }
    // Each handler is guarded separately. They share one pointer by reference, so what one
    // changes, such as pointerDrag or useDragThreshold, is seen by the next and by the caller.
    for (const Handler& handler : handlers)
        Guarded([&] { handler(pointer); });
}

void Send(SceneObject* object, EventTriggerType type)
{
    // Handlers still expect a plausible pointer, so they get the time of the input being
    // delivered, or now, and the centre of the object as both positions.
    PointerEventData pointer{.time = EventSystem::InputTime()};
    if (object)
        pointer.position = pointer.pressPosition = object->LocalToWorld(object->LocalRect().Center());
    Send(object, type, pointer);
}

void Bubble(SceneObject* object, EventTriggerType type, PointerEventData& pointer)
{
    // Only the search climbs. The event stops at the receiver, even if an ancestor of it handles
    // the same kind.
    Send(FindReceiver(object, {type}), type, pointer);
}

}
