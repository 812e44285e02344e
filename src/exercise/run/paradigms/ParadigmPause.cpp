/*
 * Holds a pause on screen: the constructor hides the exercise screen and opens a popup with a
 * countdown. The popup's button and the end of the countdown both call the same resume action. The
 * owner then calls Record, to store and report the pause, and End, to undo what the constructor
 * did; End alone leaves no trace of it.
 */
#include "exercise/run/paradigms/ParadigmPause.h"

#include "app/localization/Loca.h"
#include "app/settings/Settings.h"
#include "app/text/Extensions.h"
#include "exercise/run/ExerciseObserver.h"
#include "exercise/run/queue/AnswerStepObserver.h"
#include "ui/kit/base/Globals.h"
#include "ui/kit/base/Helper.h"

namespace Quorvane::Veltaro {
namespace {

constexpr auto& TimerBox = Globals::Contents::TimerBox;

void Report(TimeSpan duration)
{
    if (Settings::NonPersistent().AppState() != AppState::DoingExercise || !ExerciseObserver::Instance().HoldsSession())
        return;
    AnswerStepObserver::Instance().Report(Api::SessionReport(
        Settings::Exercise().PreviousSessionId(), std::nullopt, duration.ToString(u"d\\.hh\\:mm\\:ss")));
}

}

ParadigmPause::ParadigmPause(Component& host, ParadigmLayoutBase& screen, Action resume)
    : _screen(screen)
    , _popup(SystemPopupLayout::CreateEmpty())
{
    Helper::ShowBackgroundCircles();
    SetScreenActive(false);

    const ContentDataPtr timerBox = _popup->AddContent(TimerBox);
    _popup->Localize(timerBox, TimerBox.Value.InfoText, Loca::Get("info_duration_resume_exercise"));
    _popup->SetBackKeyButton(_popup->AddButtonHorizontal(Loca::Get("btn_resume_exercise"), Bind(&host, resume), false));
    // It may have to wait its turn behind another popup.
    _popup->Layout()->OnLinkedObjectCreated(&host, [this, &host, timerBox, resume] {
        _countdown = host.StartRoutine(PauseTimerRoutine(timerBox, MaximumSeconds, resume));
    });
}

void ParadigmPause::Record() const
{
    // Measured once and added to the start date, so that the stored end and the reported duration
    // agree.
    const TimeSpan duration = TimeSpan::FromDuration(Clock::Now() - _start);
    ExerciseObserver::Instance().AddPause(_startDate, _startDate + duration);
    Report(duration);
}

void ParadigmPause::End()
{
    // Stopped first, so that the countdown can't call the resume action for a pause that is over.
    _countdown.Stop();
    SetScreenActive(true);
    Helper::CloseBackground();
    _popup->Close();
}

Routine ParadigmPause::PauseTimerRoutine(ContentDataPtr timerData, float duration, Action onFinish)
{
    const Clock::Instant end = Clock::Now() + Clock::FromSeconds(duration);
    for (;; co_await NextFrame()) {
        // Worked out from a fixed end, so slow frames don't lengthen the pause. With 15 of 60
        // seconds left the fill is 0.25. The cut at zero lets the loop show an exact 0 and then
        // leave.
        const double remaining = std::max(0.0, Clock::ToSeconds(end - Clock::Now()));
        timerData->SetValueOverride(TimerBox.Value.TimerFill, static_cast<float>(remaining / duration));
        timerData->SetValueOverride(
            TimerBox.Value.TimerText, Extensions::ToSimpleLocalizedString(TimeSpan::FromSeconds(remaining)));
        if (remaining == 0)
            break;
    }
    onFinish();
}

void ParadigmPause::SetScreenActive(bool active) const
{
    // The screen may have no object, and then there is nothing to switch.
    if (SceneObject* object = _screen.Layout()->Object())
        object->SetActive(active);
}

}
