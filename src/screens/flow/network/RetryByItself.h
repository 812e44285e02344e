#pragma once

#include "host/frames/Wait.h"
#include "rest/client/calls/OperationCall.h"
#include "ui/kit/popups/SystemPopupLayout.h"

namespace Quorvane::Veltaro {

/// For a routine that sends again by itself, at the retry pace, what met a passing fault. The fault's popup says what
/// it is and stays while the tries go on; its "try again" makes the next try come at once, though no sooner than a
/// second after the last one failed. Dismissed, it is not shown again. Main thread only.
class RetryByItself {
public:
    static constexpr double SOONEST_TRY_AGAIN_SECONDS = 1;

    /// Without OK, "try again" is the popup's only button.
    explicit RetryByItself(bool addOkButton = true)
        : _addOkButton(addOkButton)
    {
    }

    /// The wait before the next try, with the popup of the failure shown. Give it a name before waiting on it.
    Wait Pause(const Api::ErrorResponse& failure);
    /// Once the tries are over, whatever came of them: the popup closes, and the pace starts again.
    void End();

private:
    bool _addOkButton;
    Api::RetryPace _pace;
    /// Kept once closed, to tell whether "try again" closed it.
    SystemPopupPtr _popup;
    std::shared_ptr<bool> _isAskedFor = std::make_shared<bool>(false);
    bool _isDismissed = false;
};

}
