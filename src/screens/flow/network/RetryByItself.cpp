#include "screens/flow/network/RetryByItself.h"

#include "screens/flow/network/RequestPopups.h"

namespace Quorvane::Veltaro {
namespace {

bool IsOpen(const SystemPopupPtr& popup)
{
    return popup && !popup->Layout()->IsClosed();
}

}

Wait RetryByItself::Pause(const Api::ErrorResponse& failure)
{
    // Closed otherwise than by "try again", it was dismissed, or another popup took its place.
    if (_popup && !IsOpen(_popup) && !*_isAskedFor)
        _isDismissed = true;
    *_isAskedFor = false;
    if (!IsOpen(_popup) && !_isDismissed) {
        const auto askedFor = _isAskedFor;
        _popup = RequestPopups::ShowPassingFault(
            failure, [askedFor] { *askedFor = true; }, _addOkButton);
    }
    const Clock::Instant now = Clock::Now();
    const Clock::Instant next = now + Clock::FromSeconds(_pace.Next(failure.Headers()));
    // A try that fails at once brings its popup back at once, and a participant who taps as fast as it comes would
    // ask many times a second.
    const Clock::Instant soonest = now + Clock::FromSeconds(SOONEST_TRY_AGAIN_SECONDS);
    return {Wait::Kind::Condition, {}, [next, soonest, askedFor = _isAskedFor] {
                const Clock::Instant at = Clock::Now();
                return at >= next || (*askedFor && at >= soonest);
            }};
}

void RetryByItself::End()
{
    if (IsOpen(_popup))
        _popup->Close();
    _popup.reset();
    _pace.Reset();
    _isDismissed = false;
}

}
