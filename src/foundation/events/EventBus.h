#pragma once

#include "foundation/events/BaseArgs.h"
#include "foundation/events/Sender.h"
#include "host/core/Exception.h"
#include "host/core/Owner.h"

#include <vector>

namespace Quorvane::Utilities {

VELTARO_EXCEPTION(ListenerException, Exception);
VELTARO_EXCEPTION(BroadcastException, Exception);

using EventHandler = std::function<void(const Sender&, const EventArgs&)>;

/// One subscription to one event.
struct EventListener {
    Owner owner;
    const std::type_info& payloadType;
    int order;
    EventHandler handler;
};
using ListenerHandle = std::shared_ptr<const EventListener>;

/// The handler table of one enumeration, by event number. EventManager is its typed face. Main thread only.
class EventBus {
public:
    explicit EventBus(const EnumInfo& events);
    virtual ~EventBus() = default;

    /// Drops every subscription.
    void Cleanup();
    void PrintGlobalEventTable() const;

    ListenerHandle Add(int event, EventListener listener);
    void Remove(int event, const ListenerHandle& listener);
    /// Calls the handlers that the event has now, at once. An error in one of them ends the broadcast.
    void Deliver(int event, const Sender& sender, const EventArgs& args, const std::type_info& payloadType);

private:
    using Slot = std::vector<ListenerHandle>;

    /// Without the listeners whose owners are gone.
    Slot& SlotOf(int event);

    const EnumInfo& _events;
    std::vector<Slot> _slots;
};

}
