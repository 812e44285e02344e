#pragma once

#include "rest/client/http/Http.h"

#include <chrono>
#include <memory>

namespace Quorvane::Veltaro::Api {

/// Carries one HTTP exchange. It follows no redirect, keeps no cookie and classifies nothing.
class ITransport {
public:
    virtual ~ITransport() = default;

    /// From any thread. `done` is called once, on a worker thread, within `timeout` of real time.
    virtual void Send(HttpRequest request, std::chrono::milliseconds timeout, ResponseCallback done) = 0;

    /// What API calls and image downloads go through: the NetworkTransport, unless it was replaced.
    static std::shared_ptr<ITransport> Current();
    /// Null brings the network back.
    static void Replace(std::shared_ptr<ITransport> transport);
};

}
