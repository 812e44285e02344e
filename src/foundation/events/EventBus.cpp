#include "foundation/events/EventBus.h"

#include "host/core/HostLog.h"
#include "host/values/Format.h"

#include <QTime>

#include <algorithm>

namespace Quorvane::Utilities {
namespace {

QString TimeOfDay()
{
    const QTime now = QTime::currentTime();
    return QString::asprintf("%02d:%02d:%02d.%03d", (now.hour() + 11) % 12 + 1, now.minute(), now.second(), now.msec());
}

}

EventBus::EventBus(const EnumInfo& events)
    : _events(events)
    , _slots(events.Members().size())
{
}

void EventBus::Cleanup()
{
    _slots = std::vector<Slot>(_slots.size());
}

void EventBus::PrintGlobalEventTable() const
{
    QString text = Format("EventManager<{0}>\n", _events.Name());
    for (int event = 0; const Slot& slot : _slots) {
        text += Format("Event Name: {0}  ||  Delegate Type: {1}\n", _events.NameOf(event++),
            slot.empty() ? QString() : FullTypeName(slot.front()->payloadType));
    }
    HostLog::Info(text + u'\n');
}

ListenerHandle EventBus::Add(int event, EventListener listener)
{
    Slot& slot = SlotOf(event);
    if (!slot.empty() && slot.front()->payloadType != listener.payloadType) {
        throw ListenerException(Format("Attempting to add listener with inconsistent signature for event type {0}. "
                                       "Current listeners have type {1} and listener being added has type {2}",
            _events.NameOf(event), FullTypeName(slot.front()->payloadType), FullTypeName(listener.payloadType)));
    }
    const auto place = std::ranges::upper_bound(slot, listener.order, {}, &EventListener::order);
    return *slot.insert(place, std::make_shared<const EventListener>(std::move(listener)));
}

void EventBus::Remove(int event, const ListenerHandle& listener)
{
    Slot& slot = SlotOf(event);
    if (slot.empty()) {
        throw ListenerException(
            Format(R"(Attempting to remove listener for event type "{0}" but current listener is null.)",
                _events.NameOf(event)));
    }
    if (listener && slot.front()->payloadType != listener->payloadType) {
        throw ListenerException(Format("Attempting to remove listener with inconsistent signature for event type {0}. "
                                       "Current listeners have type {1} and listener being removed has type {2}",
            _events.NameOf(event), FullTypeName(slot.front()->payloadType), FullTypeName(listener->payloadType)));
    }
    if (std::erase(slot, listener) == 0)
        throw ArgumentOutOfRangeException(Format("The listener is not subscribed to {0}.", _events.NameOf(event)));
}

void EventBus::Deliver(int event, const Sender& sender, const EventArgs& args, const std::type_info& payloadType)
{
    if (HostLog::IsEnabled()) {
        HostLog::Info(Format("MESSENGER\t{0} \t<color=#777700> {1} </color> \t<color=#5555AA> {2} </color> \t {3}",
            TimeOfDay(), _events.NameOf(event), args, sender));
    }

    const Slot snapshot = SlotOf(event);
    if (snapshot.empty())
        return;
    if (snapshot.front()->payloadType != payloadType) {
        throw BroadcastException(Format(
            R"(Broadcasting message for event "{0}" but listeners have a different signature than the broadcaster.)",
            _events.NameOf(event)));
    }
    args._eventNumber = event;
    for (const ListenerHandle& listener : snapshot) {
        if (listener->owner.IsAlive())
            listener->handler(sender, args);
    }
}

EventBus::Slot& EventBus::SlotOf(int event)
{
    if (event < 0 || event >= std::ssize(_slots))
        throw ArgumentOutOfRangeException(Format("{0} has no event {1}.", _events.Name(), event));
    std::erase_if(_slots[event], [](const ListenerHandle& listener) { return !listener->owner.IsAlive(); });
    return _slots[event];
}

}
