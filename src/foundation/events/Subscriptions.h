#pragma once

#include "foundation/events/EventBus.h"

namespace Quorvane {
class Component;
}

namespace Quorvane::Utilities {

/// The event subscriptions of one component, which are mute while it is not active and enabled.
class Subscriptions {
public:
    /// The bus is looked up on every use, since the repository may drop it.
    using BusAccessor = EventBus& (*)();

    void Add(Component* component, BusAccessor bus, int event, const std::type_info& payloadType, EventHandler handler,
        int order);
    void RemoveAll();

private:
    struct Entry {
        BusAccessor bus;
        int event;
        ListenerHandle listener;
    };

    std::vector<Entry> _entries;
};

}
