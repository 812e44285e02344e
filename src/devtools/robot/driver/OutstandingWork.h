#pragma once

#include <memory>

namespace Quorvane::Veltaro {

/// Knows whether the app is waiting for something that takes real time. While it exists, it stands in front of the
/// current transport and pinger.
class OutstandingWork {
public:
    OutstandingWork();
    ~OutstandingWork();

    /// A request or a ping.
    bool IsOnTheNetwork() const;
    /// A worker thread, or a frame on its way to the screen.
    static bool IsOnTheDevice();

private:
    struct Ledger;
    class CountingTransport;
    class ListingPinger;

    std::shared_ptr<Ledger> _ledger;
};

}
