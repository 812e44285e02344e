#pragma once

#include "foundation/Namespace.h"
#include "host/core/Enum.h"

namespace Quorvane::Utilities {

/// What the payloads of all buses share.
class EventArgs {
public:
    virtual ~EventArgs() = default;

    /// Shown in the broadcast's log line. The class name, unless a payload has more to say.
    virtual QString ToString() const;

protected:
    int EventNumber() const { return _eventNumber; }

private:
    friend class EventBus;
    // Stamped on delivery, also on a temporary or constant payload.
    mutable int _eventNumber = 0;
};

/// Base of every payload of the events `TEvent`, and itself the empty payload.
template <NamedEnum TEvent>
class BaseArgs : public EventArgs {
public:
    /// The first member until a bus delivers the payload.
    TEvent EventId() const { return static_cast<TEvent>(EventNumber()); }
};

}
