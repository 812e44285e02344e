#include "foundation/events/Subscriptions.h"

#include "host/scene/Component.h"

namespace Quorvane::Utilities {

void Subscriptions::Add(Component* component, BusAccessor bus, int event, const std::type_info& payloadType,
    EventHandler handler, int order)
{
    auto whileActive = [component, handler = std::move(handler)](const Sender& sender, const EventArgs& args) {
        if (component->IsActiveAndEnabled())
            handler(sender, args);
    };
    _entries.push_back({bus, event, bus().Add(event, {component, payloadType, order, std::move(whileActive)})});
}

void Subscriptions::RemoveAll()
{
    for (const Entry& entry : std::exchange(_entries, {}))
        entry.bus().Remove(entry.event, entry.listener);
}

}
