#pragma once

#include "host/core/Owner.h"

#include <vector>

namespace Quorvane {

/// A list of handlers, each dropped when its owner is gone. Main thread only.
///
/// Raising walks a snapshot: a handler may connect, disconnect, or destroy the signal itself. One that is
/// connected meanwhile waits for the next time; one that is disconnected meanwhile is not called.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;
    using Connection = long;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Connection Connect(Owner owner, Handler handler)
    {
        std::erase_if(_slots, [](const auto& slot) { return !slot->owner.IsAlive(); });
        if (handler)
            _slots.push_back(std::make_shared<Slot>(Slot{_next, std::move(owner), std::move(handler)}));
        return _next++;
    }

    void Disconnect(Connection connection)
    {
        Remove([connection](const Slot& slot) { return slot.connection == connection; });
    }

    /// Removes all handlers of that owner.
    void Disconnect(const Owner& owner)
    {
        Remove([&owner](const Slot& slot) { return slot.owner == owner; });
    }

    void Clear()
    {
        Remove([](const Slot&) { return true; });
    }

    bool HasHandlers() const
    {
        for (const auto& slot : _slots) {
            if (slot->owner.IsAlive())
                return true;
        }
        return false;
    }

    void operator()(Args... args) const
    {
        for (const auto snapshot = _slots; const auto& slot : snapshot) {
            if (slot->owner.IsAlive())
                slot->handler(args...);
        }
    }

private:
    struct Slot {
        Connection connection;
        Owner owner;
        Handler handler;
    };

    void Remove(auto matches)
    {
        // Freeing a handler runs the destructors of its captures, which may use this signal.
        const auto keptUntilDone = _slots;
        std::erase_if(_slots, [&matches](const auto& slot) {
            if (matches(*slot))
                slot->owner = nullptr;
            return !slot->owner.IsAlive();
        });
    }

    std::vector<std::shared_ptr<Slot>> _slots;
    Connection _next = 1;
};

}
