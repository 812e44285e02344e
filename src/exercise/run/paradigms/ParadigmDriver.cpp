/*
 * Leads a step through its stages: BeginStep makes it Presenting, AwaitAnswer makes it Asking, and
 * an answer or time-out makes it Settled. Any stage but Settled means that a record is still owed,
 * which is how StepTimedOut and StepWasSkipped know whether to ask for one. A step ends through
 * CompleteStep, or through a time-out or skip event that arrives in OnStepEnded. DropStep clears
 * up what is left: the pause, the routines, the timer's stimulus and the input.
 */
#include "exercise/run/paradigms/ParadigmDriver.h"

#include "exercise/run/ExerciseObserver.h"
#include "foundation/events/EventManager.h"
#include "foundation/extensions/ComponentExtensions.h"
#include "foundation/logging/LogExtensions.h"
#include "ui/kit/base/LayoutConstants.h"

namespace Quorvane::Veltaro {
namespace {

float SecondsOf(TimeSpan span)
{
    return static_cast<float>(span.TotalSeconds());
}

}

ParadigmDriver::ParadigmDriver(Component& host, std::shared_ptr<ParadigmLayoutBase> layout)
    : _host(host)
    , _layout(std::move(layout))
{
    _layout->PauseButton()->AddCustomEvent(&_host, [this] { OnPauseClicked(); });
    // A step whose screen is taken away, as by a logout, must not run on unseen and time out.
    _layout->Layout()->CloseEventHandler().Connect(&_host, [this](LayoutData&) { DropStep(); });
}

void ParadigmDriver::BeginStep(std::shared_ptr<IParadigmStep> step)
{
    // Comes first because it empties _step and stops the host's routines. Those of the new step
    // must therefore be started after BeginStep.
    DropStep();
    EnsureLayout();
    _step = std::move(step);
    _stage = Stage::Presenting;
    UpdatePauseButtonVisiblilty();
}

void ParadigmDriver::EnsureLayout()
{
    if (!_layout->Layout()->IsInScene())
        _layout->Create(true);
}

void ParadigmDriver::UpdatePauseButtonVisiblilty()
{
    if (_step)
        _layout->PauseButton()->SetVisible(!_step->IsTraining() && ExerciseObserver::Instance().CanPause());
}

Routine ParadigmDriver::UpdateTimerRoutine(float duration, float idleFactor, bool fillUp,
    std::function<void(float)> onUpdate, Action onFinish, float delay, Action onDelayElapsed)
{
    // With zero or less, neither callback runs, so this timer ends nothing. The stimulus is still
    // marked, to give reaction times a start.
    if (duration <= 0) {
        LogErrorFormat(this, "Duration has to be a postive value but is {0}", duration);
        _timer.MarkStimulus();
        co_return;
    }
    onUpdate(fillUp ? 0 : 1);
    if (delay > 0)
        co_await _timer.Present(delay);
    if (onDelayElapsed)
        onDelayElapsed();

    const std::function<void(float)> moveBar = [=](float secondsLeft) {
        // With 10 seconds and a factor of 2, 8 seconds left give 1.6, cut to 1. The bar starts to
        // move at 5 seconds left and is at half with 2.5 left.
        const float left = std::clamp(secondsLeft / duration * idleFactor, 0.0f, 1.0f);
        onUpdate(fillUp ? 1 - left : left);
    };
    co_await _timer.Present(duration, moveBar);
    if (onFinish)
        onFinish();
}

Routine ParadigmDriver::TimerRoutine(
    TimeSpan duration, float idleFactor, bool fillUp, Action onFinish, float delay, Action onDelayElapsed)
{
    return UpdateTimerRoutine(SecondsOf(duration), idleFactor, fillUp,
        std::bind_front(&ParadigmLayoutBase::UpdateFillOfTimeBar, _layout.get()), std::move(onFinish), delay,
        std::move(onDelayElapsed));
}

void ParadigmDriver::StartTimer(TimeSpan duration, float idleFactor, bool fillUp, Action onFinish)
{
    _host.StartRoutine(TimerRoutine(duration, idleFactor, fillUp, std::move(onFinish)));
}

Routine ParadigmDriver::DistractionRoutine(TimeSpan duration)
{
    _layout->ShowDistraction();
    co_await _timer.Present(SecondsOf(duration));
}

void ParadigmDriver::After(float seconds, Action action)
{
    DoActionAfterRoutine(&_host, _timer.Wait(seconds), std::move(action));
}

void ParadigmDriver::AwaitAnswer(float idleFactor, Action onTimeOut, float delay, Action onDelayElapsed)
{
    AwaitAnswer();
    _host.StartRoutine(
        TimerRoutine(_step->AnswerTime(), idleFactor, false, std::move(onTimeOut), delay, std::move(onDelayElapsed)));
}

bool ParadigmDriver::Settle()
{
    if (_stage != Stage::Asking)
        return false;
    _stage = Stage::Settled;
    _layout->BlockInput();
    return true;
}

bool ParadigmDriver::TakeAnswer()
{
    if (!Settle())
        return false;
    // Stops all of the host's routines, so feedback delays and the like have to be started after
    // the answer is taken.
    _host.StopAllRoutines();
    return true;
}

void ParadigmDriver::ExpectFurtherAnswer()
{
    // Presenting and not Asking, so that input is turned down until the next AwaitAnswer, while a
    // skip still gives a record.
    _stage = Stage::Presenting;
    _timer.ForgetStimulus();
}

void ParadigmDriver::TimeOut(bool withFeedback, Action next)
{
    if (!TakeAnswer())
        return;
    RecordWithoutAnswer(StepStatus::TimedOut);
    // The stage is Settled by now unless a further answer is expected, so the event that comes
    // back to StepTimedOut makes no second record.
    if (!next)
        next = [this] { BroadcastTimeOut(); };
    if (!withFeedback)
        return next();
    ShowTimeOutFeedback();
    After(LayoutConstants::Timings::WaitForStepFeedbackDuration, std::move(next));
}

void ParadigmDriver::TimeOutAtOnce(bool notify)
{
    TimeOut(false, [this, notify] {
        if (notify)
            ShowTimeOutFeedback();
        BroadcastTimeOut();
    });
}

void ParadigmDriver::CompleteStep()
{
    if (!_step)
        return;
    _stage = Stage::Settled;
    _layout->BlockInput();
    // _step is emptied before the listeners run: one of them may begin the next step at once,
    // which must not be overwritten here. The record has to be handed over earlier, as none is
    // made here.
    Broadcast(&_host, ExerciseEvents::StepCompleted, StepArgs(std::exchange(_step, nullptr)));
}

void ParadigmDriver::BroadcastTimeOut()
{
    // _step is kept, because OnStepEnded compares it with the event's step and takes the record
    // from it.
    if (_step)
        Broadcast(&_host, ExerciseEvents::StepTimedOut, StepArgs(_step));
}

void ParadigmDriver::StepTimedOut(const StepArgs&)
{
    if (_stage != Stage::Settled)
        RecordWithoutAnswer(StepStatus::TimedOut);
}

void ParadigmDriver::StepWasSkipped(const StepArgs&)
{
    if (_stage != Stage::Settled)
        RecordWithoutAnswer(StepStatus::Skipped);
}

void ParadigmDriver::OnStepEnded(const StepArgs& args)
{
    if (_step && !args.Step())
        return LogErrorFormat(this, "{0} cannot be null!", ShortTypeName(typeid(*_step)));

    _host.StopAllRoutines();
    // An event that names another step gives no record, but the running step is dropped below all
    // the same.
    if (_step && args.Step() == _step)
        args.EventId() == ExerciseEvents::StepSkipped ? StepWasSkipped(args) : StepTimedOut(args);
    DropStep();
}

void ParadigmDriver::OnPauseClicked()
{
    if (_pause)
        return LogWarn(this, "Already paused, can't pause pause twice");
    // Between two steps there is no timer to hold, and the next step would start beneath the popup.
    if (!_step)
        return;
    _timer.SetPaused(true);
    _pause.emplace(_host, *_layout, [this] { Resume(); });
}

void ParadigmDriver::Resume()
{
    if (!_pause)
        return;
    // Must come before EndPause, which destroys the pause. The button is updated last, since this
    // pause may have been the final one allowed.
    _pause->Record();
    EndPause();
    UpdatePauseButtonVisiblilty();
}

// Ends a pause without recording it. DropStep uses it directly, so a pause cut short by the end of
// its step is not added to the stored ones; Resume records first.
void ParadigmDriver::EndPause()
{
    if (_pause)
        _pause->End();
    _pause.reset();
    _timer.SetPaused(false);
}

void ParadigmDriver::DropStep()
{
    EndPause();
    _host.StopAllRoutines();
    _timer.ForgetStimulus();
    _stage = Stage::Settled;
    if (std::exchange(_step, nullptr))
        _layout->BlockInput();
}

}
