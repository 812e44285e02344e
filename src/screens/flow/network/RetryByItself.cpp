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
    const Clock::Instant next = Clock::Now() + Clock::FromSeconds(_pace.Next(failure.Headers()));
    return {Wait::Kind::Condition, {}, [next, askedFor = _isAskedFor] { return *askedFor || Clock::Now() >= next; }};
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
