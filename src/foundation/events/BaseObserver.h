#pragma once

#include "foundation/data/SingletonBehaviour.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/Subscriptions.h"

namespace Quorvane::Utilities {

/// A scene singleton that reacts to the events `TEvents`. It subscribes in Initialize, is mute while it is not
/// active and enabled, and unsubscribes when it is destroyed.
template <class TObserver, NamedEnum... TEvents>
class BaseObserver : public SingletonBehaviour<TObserver> {
protected:
    /// `handler` is a method of the observer or a lambda, of (), (const XArgs&) or (const Sender&, const XArgs&).
    template <class TEvent, class Handler>
    void ListenTo(TEvent event, Handler handler, int order = CallOrder::DEFAULT)
    {
        static_assert((std::same_as<TEvent, TEvents> || ...), "Name these events among the base's parameters.");
        EventHandler adapted;
        if constexpr (std::is_member_function_pointer_v<Handler>)
            adapted = EventHandlers::From<TEvent>(static_cast<TObserver*>(this), handler);
        else
            adapted = EventHandlers::From<TEvent>(std::move(handler));
        _subscriptions.Add(
            this, &BusOf<TEvent>, static_cast<int>(event), typeid(BaseArgs<TEvent>), std::move(adapted), order);
    }

    template <class TEvent, class Handler>
    void ListenToAllEvents(const Handler& handler, int order = CallOrder::DEFAULT)
    {
        for (const TEvent event : EnumValues<TEvent>())
            ListenTo(event, handler, order);
    }

    void OnDestroy() override
    {
        SingletonBehaviour<TObserver>::OnDestroy();
        _subscriptions.RemoveAll();
    }

private:
    template <class TEvent>
    static EventBus& BusOf()
    {
        return GetEventManager<TEvent>();
    }

    Subscriptions _subscriptions;
};

}
