#pragma once

#include "exercise/model/events/StepArgs.h"
#include "exercise/model/paradigms/IParadigmStep.h"
#include "exercise/run/paradigms/ParadigmPause.h"
#include "exercise/run/paradigms/StepTimer.h"
#include "rest/records/shared/Enums.h"
#include "screens/exercise/paradigms/StepFeedback.h"

namespace Quorvane::Veltaro {

/// The part of BaseParadigmObserver that does not depend on the concrete observer: it leads one step at a time through
/// its timers, feedback and pauses, and sees to it that the step is answered once and ends once.
///
/// A record is handed to its step at the moment of the answer or the time-out, before any feedback.
class ParadigmDriver {
public:
    bool IsPaused() const { return _pause.has_value(); }
    /// From the stimulus reaching the screen to the input that is being delivered, or else to now. Pauses count.
    TimeSpan ReactionTime() const { return TimeSpan::FromDuration(_timer.ReactionTime()); }

protected:
    using StepStatus = Api::Enums::StepStatus;

    ParadigmDriver(Component& host, std::shared_ptr<ParadigmLayoutBase> layout);
    virtual ~ParadigmDriver() = default;

    ParadigmLayoutBase& LayoutWrapper() const { return *_layout; }

    /// Ends what is left of the previous step, and brings the screen up.
    void BeginStep(std::shared_ptr<IParadigmStep> step);
    virtual void EnsureLayout();
    void UpdatePauseButtonVisiblilty();

    /// Null between steps, and for a step of another kind.
    template <class TStep = IParadigmStep>
    std::shared_ptr<TStep> RunningStep() const
    {
        return std::dynamic_pointer_cast<TStep>(_step);
    }
    bool IsTrainingOrShowsFeedback() const { return _step->IsTraining() || _step->ShowDirectFeedback(); }

    /// Counts from the moment at which what the screen holds now, or after `onDelayElapsed`, can be seen. With an
    /// `idleFactor` of 2 the bar rests for the first half.
    Routine UpdateTimerRoutine(float duration, float idleFactor, bool fillUp, std::function<void(float)> onUpdate,
        Action onFinish = {}, float delay = 0, Action onDelayElapsed = {});
    /// That timer on the screen's time bar.
    Routine TimerRoutine(TimeSpan duration, float idleFactor, bool fillUp, Action onFinish = {}, float delay = 0,
        Action onDelayElapsed = {});
    void StartTimer(TimeSpan duration, float idleFactor, bool fillUp, Action onFinish);
    Routine DistractionRoutine(TimeSpan duration);
    /// Like all of these, it stands still during a pause and ends with the step.
    void After(float seconds, Action action);

    /// An answer may come now, within the step's answer time.
    void AwaitAnswer(float idleFactor, Action onTimeOut, float delay = 0, Action onDelayElapsed = {});
    /// The same without a time limit.
    void AwaitAnswer() { _stage = Stage::Asking; }
    /// True once for each AwaitAnswer. The screen takes no more input, but the timers run on.
    bool Settle();
    /// The same, and the timers stop.
    bool TakeAnswer();
    /// The step owes a further record, which a skip must give.
    void ExpectFurtherAnswer();

    /// Records the time-out. Goes on with `next`, or else ends the step: after the feedback, or without one at once.
    void TimeOut(bool withFeedback, Action next = {});
    /// Ends the step without waiting; with `notify`, the time-out notification stays up while the next step begins.
    void TimeOutAtOnce(bool notify);
    void CompleteStep();
    /// Ends the step. If it still owes a record, StepTimedOut gives it.
    void BroadcastTimeOut();

    /// Hands the running step its record for a time-out or a skip.
    virtual void RecordWithoutAnswer(StepStatus status) = 0;
    /// These two come for the running step only, when its routines have stopped.
    virtual void StepTimedOut(const StepArgs& args);
    virtual void StepWasSkipped(const StepArgs& args);

    /// A record with the members that all trials have. It must be made while the answer's input is being delivered.
    template <class TRecord>
    TRecord NewRecord(int stimulusId, StepStatus status) const
    {
        TRecord record;
        record.SetStepId(_step->StepId());
        record.SetAnswerDate(DateTimeOffset::Now());
        record.SetStimulusId(stimulusId);
        record.SetStepStatus(status);
        record.SetReactionTime(ReactionTime().ToString());
        return record;
    }

    void ShowAnswerFeedback(bool wasCorrect) const { StepFeedback::ShowAnswer(&_host, wasCorrect); }
    void ShowTimeOutFeedback() const { StepFeedback::ShowTimeOut(&_host); }

    /// For StepTimedOut and StepSkipped, whichever step they name.
    void OnStepEnded(const StepArgs& args);

private:
    enum class Stage { Presenting, Asking, Settled };

    void OnPauseClicked();
    void Resume();
    void EndPause();
    void DropStep();

    Component& _host;
    std::shared_ptr<ParadigmLayoutBase> _layout;
    std::shared_ptr<IParadigmStep> _step;
    Stage _stage = Stage::Settled;
    StepTimer _timer;
    std::optional<ParadigmPause> _pause;
};

}
