#pragma once

#include "host/core/Signal.h"
#include "host/input/Handlers.h"

namespace Quorvane {

/// The handlers of one kind of event. An entry is shared, so it can outlive a trigger and serve the next one.
struct EventTriggerEntry {
    explicit EventTriggerEntry(EventTriggerType type)
        : type(type)
    {
    }

    const EventTriggerType type;
    Signal<PointerEventData&> callback;
};

using EventTriggerEntryPtr = std::shared_ptr<EventTriggerEntry>;

/// Hands its object's input events to callbacks. Kinds without an entry pass on to the ancestors.
class EventTrigger : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    std::vector<EventTriggerEntryPtr>& Entries() { return _entries; }
    bool HasEntry(EventTriggerType type) const;
    /// The handlers of the first entry of that kind, which is made if there is none.
    Signal<PointerEventData&>& On(EventTriggerType type);

    void Raise(EventTriggerType type, PointerEventData& pointer);

private:
    std::vector<EventTriggerEntryPtr> _entries;
};

}
