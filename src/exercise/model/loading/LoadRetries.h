#pragma once

#include "host/frames/Routine.h"
#include "rest/client/calls/WaitForAsyncCall.h"
#include "rest/client/http/RestRequest.h"

#include <algorithm>
#include <functional>
#include <type_traits>

namespace Quorvane::Veltaro {

/// How one load of an exercise meets the faults of its requests: what meets a passing fault is asked for again by
/// itself, alone, at the retry pace, while everything that has arrived is kept. Only the backend's own refusal, or the
/// end of the login, gives a request up. Main thread only.
class LoadRetries {
public:
    /// Told of each passing fault, before the wait that follows it.
    using FaultCallback = std::function<void(const Api::ReplyOutcome&)>;

    explicit LoadRetries(FaultCallback onPassingFault = {})
        : _onPassingFault(std::move(onPassingFault))
    {
    }

    /// Whether a failure ends the tries.
    static bool GivesUp(const Api::ReplyOutcome& outcome)
    {
        return outcome.IsBackendsRefusal() || outcome.IsLoginEnded();
    }

    /// The wait after a passing fault, as long as the reply asks for where it asks for more: a condition, which ends
    /// early when TryNow is called meanwhile.
    Wait Pause(Api::RetryPace& pace, const Api::ReplyOutcome& fault, const Api::Headers& reply = {});
    /// The request that waits for its next try is sent at once.
    void TryNow() { ++*_tries; }
    /// What `send` returns, made so that its reply is taken also when it comes after the time-out, as every request
    /// of a load is: on a slow network, the one that is on its way is often the first to get there.
    template <class Send>
    static auto Sent(Send& send)
    {
        const ScopedHold late = Api::RequestCare::LateReplyHolds().Take();
        return send();
    }
    /// How many requests have brought what they asked for.
    int Arrivals() const { return _arrivals; }
    void Arrived()
    {
        ++_arrivals;
        _failingSince.reset();
    }
    /// Since the first passing fault after the last request that brought what it asked for; none while nothing fails.
    std::optional<Clock::Instant> FailingSince() const { return _failingSince; }

private:
    FaultCallback _onPassingFault;
    std::shared_ptr<int> _tries = std::make_shared<int>(0);
    int _arrivals = 0;
    std::optional<Clock::Instant> _failingSince;
};

using LoadRetriesPtr = std::shared_ptr<LoadRetries>;

/// Whether a delivery brought what was asked for: a body that cannot be used, or none, may still come.
template <class T>
bool Brought(const std::optional<T>& data)
{
    return data.has_value();
}
template <class T>
bool Brought(const std::optional<Api::ApiResponse<T>>& reply)
{
    return reply && reply->Data();
}

/// One request of a load, sent again while it meets passing faults. A send that met the time-out may still bring what
/// was asked for, later: then its reply is taken, also while a later send is waited for or the pause after it lasts.
/// It must outlive the routine of Run.
template <class TCall>
class Retried {
public:
    using Send = std::function<std::shared_ptr<TCall>()>;

    /// `needsBody`: a delivery without what was asked for counts as a passing fault.
    Retried(LoadRetriesPtr retries, Send send, bool needsBody = true)
        : _retries(std::move(retries))
        , _send(std::move(send))
        , _needsBody(needsBody)
    {
    }

    /// Ends with the reply that brought what was asked for, or with the one that gives up.
    Routine Run()
    {
        Api::RetryPace pace;
        // The sends that met the time-out, whose replies may still come: few, as each waits out a time-out and a
        // pause. Where one has brought it, that is the last.
        std::vector<std::shared_ptr<TCall>> timedOut;
        const auto cameLate = [this, &timedOut] {
            const auto late = std::ranges::find_if(timedOut, [this](const auto& call) { return HasBrought(*call); });
            if (late == timedOut.end())
                return false;
            _last = *late;
            return true;
        };
        for (;;) {
            _last = LoadRetries::Sent(_send);
            const std::shared_ptr<TCall> sent = _last;
            const auto answered = [&sent, &cameLate] { return !sent->KeepWaiting() || cameLate(); };
            co_await WaitUntil(answered);
            if (HasBrought(*_last))
                break;
            const Api::ReplyOutcome outcome = _last->FailureOutcome();
            if (LoadRetries::GivesUp(outcome))
                co_return;
            // Its reply may be on its way still; a refusal or a failure that came has said all.
            if (outcome.IsNoReply())
                timedOut.push_back(_last);
            const Wait pause = _retries->Pause(pace, outcome, _last->ReplyHeaders());
            const auto paused = [&pause, &cameLate] { return pause.condition() || cameLate(); };
            co_await WaitUntil(paused);
            if (HasBrought(*_last))
                break;
        }
        _retries->Arrived();
    }

    /// The call that answered last.
    const TCall& Last() const { return *_last; }

private:
    bool HasBrought(const TCall& call) const { return call.CallSucceeded() && (!_needsBody || Brought(call.Data())); }

    LoadRetriesPtr _retries;
    Send _send;
    bool _needsBody;
    std::shared_ptr<TCall> _last;
};

/// The request that `send` makes, sent again as `retries` say.
template <class Send>
auto Retry(LoadRetriesPtr retries, Send send, bool needsBody = true)
{
    using Call = typename std::invoke_result_t<Send&>::element_type;
    return Retried<Call>(std::move(retries), std::move(send), needsBody);
}

}
