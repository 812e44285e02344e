/*
 * Notes and reports a passing fault, then makes the wait before the request's next try.
 */
#include "exercise/model/loading/LoadRetries.h"

namespace Quorvane::Veltaro {

Wait LoadRetries::Pause(Api::RetryPace& pace, const Api::ReplyOutcome& fault, const Api::Headers& reply)
{
    if (!_failingSince)
        _failingSince = Clock::Now();
    if (_onPassingFault)
        _onPassingFault(fault);
    const Clock::Instant next = Clock::Now() + Clock::FromSeconds(pace.Next(reply));
    // The counter is shared, so a TryNow during the wait makes it differ from `asked`.
    return {Wait::Kind::Condition, {},
        [next, tries = _tries, asked = *_tries] { return *tries != asked || Clock::Now() >= next; }};
}

}
