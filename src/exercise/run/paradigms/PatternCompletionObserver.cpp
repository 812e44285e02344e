/*
 * Carries each learning or retrieval step from its request to its end. A request begins the step,
 * puts it on the layout and opens the wait for an answer; a learning step first goes through
 * memorizing and distraction. The wait ends with a chosen object or with the time running out, and
 * both endings do nothing more when TakeAnswer refuses. A choice is recorded and the answered
 * event completes the step, while a time-out is broadcast once its result has been on view.
 */
#include "exercise/run/paradigms/PatternCompletionObserver.h"

#include "foundation/extensions/ComponentExtensions.h"
#include "foundation/logging/LogExtensions.h"
#include "ui/kit/base/LayoutConstants.h"

namespace Quorvane::Veltaro {
namespace {

using Api::Enums::RoomObject;

/// How long a retrieval step shows the ring before the objects.
constexpr float OptionsDelay = 3;
// Added to the fade itself, this makes the ring vanish 2 seconds after the answer: 0.5 + 1.5.
constexpr float RingFadeDelay = 0.5f;
constexpr float RingFadeDuration = 1.5f;

// Only ObjectC has separate values for learning and retrieval; for the other two isLearning makes
// no difference.
RoomObject ToRoomObject(PatternCompletionAnswer answer, bool isLearning)
{
    if (answer == PatternCompletionAnswer::ObjectC)
        return isLearning ? RoomObject::ObjectCLearning : RoomObject::ObjectCRetrieval;
    return answer == PatternCompletionAnswer::ObjectA ? RoomObject::ObjectA : RoomObject::ObjectB;
}

}

void PatternCompletionObserver::Initialize()
{
    using enum ParadigmEvents;
    using Self = PatternCompletionObserver;
    BaseParadigmObserver::Initialize();
    ListenTo(PatternCompletionLearningStepRequested, &Self::OnLearningRequested);
    ListenTo(PatternCompletionLearningStepAnswered, &Self::OnAnswered);
    ListenTo(PatternCompletionRetrievalStepRequested, &Self::OnRetrievalRequested);
    ListenTo(PatternCompletionRetrievalStepAnswered, &Self::OnAnswered);
    Layout().ObjectChosen.Connect(this, std::bind_front(&Self::OnObjectChosen, this));
}

void PatternCompletionObserver::StepTimedOut(const StepArgs& args)
{
    Layout().ClickConsumer()->SetVisible(false);
    ParadigmDriver::StepTimedOut(args);
}

void PatternCompletionObserver::OnLearningRequested(const PatternCompletionRequestArgs& args)
{
    BeginStep(args.Step());
    StartRoutine(LearningRoutine(args.Step()));
}

// The step is taken by value, so the coroutine keeps it alive across its waits, after the
// request's arguments are gone.
Routine PatternCompletionObserver::LearningRoutine(std::shared_ptr<PatternCompletionStep> step)
{
    Layout().ShowMemorizeScreen(*step);
    co_await TimerRoutine(step->MemorizationTime(), 2, true);
    co_await DistractionRoutine(step->DistractionTime());
    Layout().ShowQuestionScreen(*step);
    Layout().ShowAnswerOptions(*step);
    // The wait opens only here, so memorizing and distraction take nothing from the answer time.
    AwaitAnswer(2, [this] { OnTimeUp(); });
}

void PatternCompletionObserver::OnRetrievalRequested(const PatternCompletionRequestArgs& args)
{
    BeginStep(args.Step());
    Layout().ShowQuestionScreen(*args.Step());
    // Holds its own pointer to the step, because it runs after the handler has returned.
    const auto showOptions = [this, step = args.Step()] { Layout().ShowAnswerOptions(*step); };
    AwaitAnswer(2, std::bind_front(&PatternCompletionObserver::OnTimeUp, this), OptionsDelay, showOptions);
}

void PatternCompletionObserver::OnTimeUp()
{
    const auto step = RunningStep<PatternCompletionStep>();
    if (!step->IsLearning())
        LogInfoFormat(this, "Step was answered: {0}", step->WasAnswered());
    if (!TakeAnswer())
        return;
    RecordWithoutAnswer(StepStatus::TimedOut);
    Layout().ShowFilledRoom();
    // A learning step tells of the time-out in every case, a retrieval step only in training or
    // with feedback on.
    if (step->IsLearning() || IsTrainingOrShowsFeedback())
        ShowTimeOutFeedback();
    After(LayoutConstants::Timings::PatternCompletionViewResultDuration, [this] { BroadcastTimeOut(); });
}

void PatternCompletionObserver::OnObjectChosen(
    PatternCompletionAnswer answer, float feedbackDuration, const Action& finish)
{
    if (!TakeAnswer())
        return;
    Record(StepStatus::Answered, answer);
    After(feedbackDuration, finish);
}

void PatternCompletionObserver::OnAnswered(const PatternCompletionAnswerArgs& args)
{
    // A late event for an earlier step must not complete the one that runs now.
    if (args.Step() != RunningStep())
        return;
    if (args.Step()->IsTraining())
        args.Step()->SetWasAnswered(false);
    if (args.Step()->ShowDirectFeedback()) {
        const auto fade = [this](float alpha) { Layout().SetCircleAlpha(alpha); };
        AnimateFloat(this, 1, 0, RingFadeDuration, fade, RingFadeDelay);
    }
    // Does not wait for the fade started above.
    CompleteStep();
}

void PatternCompletionObserver::Record(StepStatus status, std::optional<PatternCompletionAnswer> answer) const
{
    const auto step = RunningStep<PatternCompletionStep>();
    if (step->IsTraining())
        return;
    auto record = NewRecord<Api::SavePatternCompletionAnswerRequest>(step->Stimulus()->Id, status);
    // Only A or B is ever expected, so choosing ObjectC is recorded as a differing answer.
    record.SetExpectedAnswer(
        step->AskedObject() == PatternCompletionQuestion::ObjectA ? RoomObject::ObjectA : RoomObject::ObjectB);
    if (answer)
        record.SetAnswer(ToRoomObject(*answer, step->IsLearning()));
    step->Answer(std::move(record));
}

}
