/*
 * Keeps callbacks paired with their owners and calls them in the order they were connected.
 * Raising works on a copy taken under the lock, so a handler may itself connect, disconnect or
 * raise without a deadlock.
 */
#pragma once

#include "foundation/Namespace.h"
#include "host/core/Owner.h"

#include <mutex>
#include <vector>

namespace Quorvane::Utilities {

/// A list of callbacks that any thread may change or raise. They run on the raising thread, without the lock.
template <class... Args>
class LogEvent {
public:
    using Handler = std::function<void(const Args&...)>;

    void Connect(Owner owner, Handler handler)
    {
        const std::scoped_lock lock(_mutex);
        _handlers.emplace_back(std::move(owner), std::move(handler));
    }

    void Disconnect(const Owner& owner)
    {
        const std::scoped_lock lock(_mutex);
        std::erase_if(_handlers, [&owner](const auto& each) { return each.first == owner; });
    }

    void operator()(const Args&... args) const
    {
        for (const auto& [owner, handler] : Snapshot()) {
            // Checked just before each call, as an owner may end while earlier handlers run. A
            // handler disconnected after the copy was taken still runs in this round if its owner
            // is alive.
            if (owner.IsAlive())
                handler(args...);
        }
    }

private:
    std::vector<std::pair<Owner, Handler>> Snapshot() const
    {
        const std::scoped_lock lock(_mutex);
        return _handlers;
    }

    mutable std::mutex _mutex;
    std::vector<std::pair<Owner, Handler>> _handlers;
};

}
