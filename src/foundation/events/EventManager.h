#pragma once

#include "foundation/data/Singleton.h"
#include "foundation/events/CallOrder.h"
#include "foundation/events/EventHandlers.h"

#include <map>
#include <typeindex>

namespace Quorvane::Utilities {

/// The bus of one enumeration, whose members count from 0 without gaps.
///
/// `TArgs` is the signature that all listeners and broadcasters of one event must agree on. The app always leaves
/// it at BaseArgs, and its handlers still name the payload class they expect (see EventHandlers).
template <NamedEnum TEvent>
class EventManager : public EventBus {
public:
    EventManager()
        : EventBus(DescribeEnum(TEvent{}))
    {
    }

    /// The subscription ends with `owner`.
    template <class TArgs = BaseArgs<TEvent>>
    ListenerHandle AddListener(TEvent event, Owner owner, auto handler, int order = CallOrder::DEFAULT)
    {
        return Add(static_cast<int>(event),
            {std::move(owner), typeid(TArgs), order, EventHandlers::From<TEvent>(std::move(handler))});
    }

    void RemoveListener(TEvent event, const ListenerHandle& listener) { Remove(static_cast<int>(event), listener); }

    template <class TArgs = BaseArgs<TEvent>>
    void Broadcast(TEvent event, const Sender& sender, const std::type_identity_t<TArgs>& args)
    {
        Deliver(static_cast<int>(event), sender, args, typeid(TArgs));
    }
};

/// Keeps the one bus of each enumeration, made on first request.
class EventManagerRepository : public Singleton<EventManagerRepository> {
public:
    template <NamedEnum TEvent>
    EventManager<TEvent>& GetEventManager()
    {
        std::unique_ptr<EventBus>& bus = _eventManagers[typeid(TEvent)];
        if (!bus)
            bus = std::make_unique<EventManager<TEvent>>();
        return static_cast<EventManager<TEvent>&>(*bus);
    }

    template <NamedEnum TEvent>
    bool RemoveEventManager()
    {
        return _eventManagers.erase(typeid(TEvent)) > 0;
    }

    void CleanupRepository() { _eventManagers.clear(); }

private:
    void Initialize() override { }

    std::map<std::type_index, std::unique_ptr<EventBus>> _eventManagers;
};

template <NamedEnum TEvent>
EventManager<TEvent>& GetEventManager()
{
    return EventManagerRepository::Instance().GetEventManager<TEvent>();
}

/// Returns when every handler of `event` has run: Broadcast(this, Events::Saved, SavedArgs(name))
template <NamedEnum TEvent>
void Broadcast(const Sender& sender, TEvent event, const std::type_identity_t<BaseArgs<TEvent>>& args = {})
{
    GetEventManager<TEvent>().Broadcast(event, sender, args);
}

}
