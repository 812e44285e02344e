#pragma once

#include "rest/client/http/Http.h"

#include <chrono>
#include <memory>

namespace Quorvane::Veltaro::Api {

/// Carries one HTTP exchange. It follows no redirect, keeps no cookie and classifies nothing.
class ITransport {
public:
    virtual ~ITransport() = default;

    /// How long an exchange that takes late replies goes on after its time-out.
    static constexpr std::chrono::minutes LateReplyLimit{1};

    /// From any thread. `done` is called once, on a worker thread, within `timeout` of real time. With `late`, an
    /// exchange that is still under way then is not given up: `done` hears of the time-out, and `late`, on a worker
    /// thread too, of a whole reply that comes within the LateReplyLimit after it.
    virtual void Send(
        HttpRequest request, std::chrono::milliseconds timeout, ResponseCallback done, ResponseCallback late = {}) = 0;

    /// What API calls and image downloads go through: the NetworkTransport, unless it was replaced.
    static std::shared_ptr<ITransport> Current();
    /// Null brings the network back.
    static void Replace(std::shared_ptr<ITransport> transport);
};

}
