#pragma once

#include "host/values/DateTimeOffset.h"
#include "screens/exercise/paradigms/ParadigmLayoutBase.h"
#include "ui/kit/popups/SystemPopupLayout.h"

namespace Quorvane::Veltaro {

/// One pause that the participant takes: the screen is hidden behind a popup that counts down.
class ParadigmPause {
public:
    static constexpr float MaximumSeconds = 120;

    /// `resume` is called by the popup's button and when the time is up, and must see to End.
    ParadigmPause(Component& host, ParadigmLayoutBase& screen, Action resume);

    /// Counts it among the assignment's pauses, and tells the backend.
    void Record() const;
    /// Brings the screen back.
    void End();

private:
    static Routine PauseTimerRoutine(ContentDataPtr timerData, float duration, Action onFinish);
    void SetScreenActive(bool active) const;

    ParadigmLayoutBase& _screen;
    DateTimeOffset _startDate = DateTimeOffset::Now();
    Clock::Instant _start = Clock::Now();
    SystemPopupPtr _popup;
    RoutineHandle _countdown;
};

}
