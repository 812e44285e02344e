/*
 * Keeps a trigger's entries and calls those of the raised kind in the order of the list.
 */
#include "host/input/EventTrigger.h"

namespace Quorvane {

bool EventTrigger::HasEntry(EventTriggerType type) const
{
    return std::ranges::find(_entries, type, &EventTriggerEntry::type) != _entries.end();
}

Signal<PointerEventData&>& EventTrigger::On(EventTriggerType type)
{
    if (!HasEntry(type))
        _entries.push_back(std::make_shared<EventTriggerEntry>(type));
    return (*std::ranges::find(_entries, type, &EventTriggerEntry::type))->callback;
}

void EventTrigger::Raise(EventTriggerType type, PointerEventData& pointer)
{
    // The copy keeps the loop and the shared entries valid when a callback adds or removes
    // entries.
    for (const auto snapshot = _entries; const EventTriggerEntryPtr& entry : snapshot) {
        if (entry->type == type)
            entry->callback(pointer);
    }
}

}
