/*
 * Counts the requests and lists the pings that the app has under way, by wrapping the transport
 * and the pinger that it uses. Both wrappers write to one shared ledger, and IsOnTheNetwork reads
 * it. The originals are kept in that ledger and do the real work. They are put back when this
 * object goes.
 */
#include "devtools/robot/driver/OutstandingWork.h"

#include "host/app/Presentation.h"
#include "host/app/ThreadPool.h"
#include "host/device/DeviceServices.h"
#include "rest/client/http/ITransport.h"

#include <QScopeGuard>

namespace Quorvane::Veltaro {

// Shared, because a wrapper or a pending reply may outlive the OutstandingWork. The originals are
// taken as the ledger is made, so it must exist before anything is replaced.
struct OutstandingWork::Ledger {
    const std::shared_ptr<Api::ITransport> transport = Api::ITransport::Current();
    const std::shared_ptr<Pinger> pinger = DeviceServices::Current().pinger;
    std::atomic<int> exchanges = 0;
    // Weak, so that listing a ping does not keep it alive once the app has dropped it.
    std::vector<std::weak_ptr<const Ping>> pings;
};

class OutstandingWork::CountingTransport : public Api::ITransport {
public:
    explicit CountingTransport(std::shared_ptr<Ledger> ledger)
        : _ledger(std::move(ledger))
    {
    }

    /// A reply after the time-out is not waited for: its caller has heard of the time-out, and goes on.
    void Send(Api::HttpRequest request, std::chrono::milliseconds timeout, Api::ResponseCallback done,
        Api::ResponseCallback late) override
    {
        // Counted before sending, so that a reply that comes at once cannot take the count below
        // zero.
        ++_ledger->exchanges;
        _ledger->transport->Send(
            std::move(request), timeout,
            [ledger = _ledger, done = std::move(done)](const Api::RestResponse& response) {
                // Only afterwards: `done` may send the request again, or hand the reply on.
                const QScopeGuard settle([&ledger] { --ledger->exchanges; });
                // If this sends the request again, the count goes from 1 to 2 and back to 1. It
                // does not touch 0 in between, which would look like the end of the work.
                done(response);
            },
            std::move(late));
    }

private:
    std::shared_ptr<Ledger> _ledger;
};

class OutstandingWork::ListingPinger : public Pinger {
public:
    explicit ListingPinger(std::shared_ptr<Ledger> ledger)
        : _ledger(std::move(ledger))
    {
    }

    std::unique_ptr<Ping> Start(const QUrl& address) override
    {
        auto listed = std::make_unique<ListedPing>();
        listed->ping = _ledger->pinger->Start(address);
        // Forgets the pings that are gone, so the list does not grow with each start.
        std::erase_if(_ledger->pings, [](const auto& ping) { return ping.expired(); });
        _ledger->pings.push_back(listed->ping);
        return listed;
    }

private:
    struct ListedPing : Ping {
        bool IsDone() const override { return ping->IsDone(); }

        // The lasting owner of the real ping. When the app drops the wrapper, the ping goes too,
        // and its entry in the list expires.
        std::shared_ptr<const Ping> ping;
    };

    std::shared_ptr<Ledger> _ledger;
};

OutstandingWork::OutstandingWork()
    : _ledger(std::make_shared<Ledger>())
{
    Api::ITransport::Replace(std::make_shared<CountingTransport>(_ledger));
    DeviceServices::Current().pinger = std::make_shared<ListingPinger>(_ledger);
}

OutstandingWork::~OutstandingWork()
{
    Api::ITransport::Replace(_ledger->transport);
    DeviceServices::Current().pinger = _ledger->pinger;
}

bool OutstandingWork::IsOnTheNetwork() const
{
    return _ledger->exchanges > 0 || std::ranges::any_of(_ledger->pings, [](const auto& listed) {
        // Holds the ping for the length of the question. An expired entry counts as no work.
        const auto ping = listed.lock();
        return ping && ping->IsUnderWay();
    });
}

bool OutstandingWork::IsOnTheDevice()
{
    return ThreadPool::IsBusy() || Presentation::IsAwaited();
}

}
