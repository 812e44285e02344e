/*
 * Runs four kinds of step on one layout. Pattern separation learning is left to the base class,
 * with this class supplying the screens for each level. The other three begin the step, show it
 * and wait for an answer or the end of the time. The answer handlers ask for the running step by
 * its own type and return when another kind is running. Fade steps outside training leave a
 * record, whereas pattern separation retrieval is only marked as answered.
 */
#include "exercise/run/paradigms/PatternSeparationFadeObserver.h"

namespace Quorvane::Veltaro {
namespace {

using Api::Enums::Recognition;
using Api::Enums::SceneType;

SceneType ToSceneType(FadeLearningAnswer answer)
{
    return answer == FadeLearningAnswer::Inside ? SceneType::Inside : SceneType::Outside;
}

// NotSure never equals an expected answer, since Record expects only Seen or NotSeen.
Recognition ToRecognition(RetrievalHasSeenAnswer answer)
{
    if (answer == RetrievalHasSeenAnswer::Unsure)
        return Recognition::NotSure;
    return answer == RetrievalHasSeenAnswer::Yes ? Recognition::Seen : Recognition::NotSeen;
}

}

void PatternSeparationFadeObserver::Initialize()
{
    using enum ParadigmEvents;
    using Self = PatternSeparationFadeObserver;
    BaseParadigmObserver::Initialize();
    ListenTo(PatternSeparationLearningStepRequested,
        [this](const PatternSeparationLearningRequestArgs& args) { RunStep(args.Step()); });
    ListenTo(PatternSeparationLearningStepAnswered,
        [this](const PatternSeparationLearningAnswerArgs& args) { OnLevelAnswered(args); });
    ListenTo(PatternSeparationRetrievalStepRequested, &Self::OnPsRetrievalRequested);
    ListenTo(PatternSeparationRetrievalStepAnswered, &Self::OnPsRetrievalAnswered);
    ListenTo(FadeLearningStepRequested, &Self::OnFadeLearningRequested);
    ListenTo(FadeLearningStepAnswered, &Self::OnFadeLearningAnswered);
    ListenTo(FadeRetrievalStepRequested, &Self::OnFadeRetrievalRequested);
    ListenTo(FadeRetrievalStepAnswered, &Self::OnFadeRetrievalAnswered);
}

// The texts are set after the base call, because Layout() is needed for them.
void PatternSeparationFadeObserver::EnsureLayout()
{
    ParadigmDriver::EnsureLayout();
    Layout().SetLocalizedTexts();
}

void PatternSeparationFadeObserver::ShowMemorizePart(const PatternSeparationLearningStep& step, int level)
{
    Layout().ShowPsLearningStepMemorizePart(step, level);
}

void PatternSeparationFadeObserver::ShowAnswerPart(const PatternSeparationLearningStep& step, int level)
{
    Layout().ShowPsLearningStepAnswerPart(step, level);
}

// The type of the running step picks the branch, as RunningStep gives null for a type that does
// not match. Pattern separation learning is the case left for the base class.
void PatternSeparationFadeObserver::RecordWithoutAnswer(StepStatus status)
{
    if (const auto learning = RunningStep<FadeLearningStep>())
        Record(*learning, status, std::nullopt);
    else if (const auto retrieval = RunningStep<FadeRetrievalStep>())
        Record(*retrieval, status, std::nullopt);
    else if (const auto local = RunningStep<PatternSeparationRetrievalStep>())
        local->SetIsAnswered(true);
    else
        ChangeDetectionObserver::RecordWithoutAnswer(status);
}

void PatternSeparationFadeObserver::OnPsRetrievalRequested(const PatternSeparationRetrievalRequestArgs& args)
{
    BeginStep(args.Step());
    Layout().ShowRetrievalStep(*args.Step());
    AwaitAnswer();
    // The limit comes from the step's own ApiModel, so the timer is started separately instead of
    // through AwaitAnswer.
    StartTimer(args.Step()->ApiModel()->AnswerTime, 2, false, [this] { TimeOut(false); });
}

void PatternSeparationFadeObserver::OnPsRetrievalAnswered()
{
    const auto step = RunningStep<PatternSeparationRetrievalStep>();
    if (!step || !TakeAnswer())
        return;
    // It has no record, and the run waits until it counts as answered.
    step->SetIsAnswered(true);
    CompleteStep();
}

void PatternSeparationFadeObserver::OnFadeLearningRequested(const FadeLearningRequestArgs& args)
{
    BeginStep(args.Step());
    // Must be cleared for each picture; a leftover true would let an unanswered one complete
    // without a time-out.
    _wasAnswered = false;
    Layout().ShowFadeLearning(*args.Step());
    // Only practice holds on to its time-out; in the task the next picture follows at once, under the notification.
    AwaitAnswer(1.1f, [this] {
        // The answer was recorded when it came, so only the completion is left to do.
        if (_wasAnswered)
            CompleteStep();
        else if (RunningStep()->IsTraining())
            TimeOut(true);
        else
            TimeOutAtOnce(RunningStep()->ShowDirectFeedback());
    });
}

void PatternSeparationFadeObserver::OnFadeLearningAnswered(const FadeLearningAnswerArgs& args)
{
    // The timer runs on: every participant sees every picture equally long.
    const auto step = RunningStep<FadeLearningStep>();
    // Settle is used where the other handlers call TakeAnswer, and the step is not completed here
    // but by the timer's callback, which looks at _wasAnswered.
    if (!step || !Settle())
        return;
    _wasAnswered = true;
    Record(*step, StepStatus::Answered, args.Answer());
    if (IsTrainingOrShowsFeedback())
        ShowAnswerFeedback(args.Answer() == step->Stimulus()->InsideOrOutside);
}

void PatternSeparationFadeObserver::OnFadeRetrievalRequested(const FadeRetrievalRequestArgs& args)
{
    BeginStep(args.Step());
    Layout().ShowRetrievalStep(*args.Step());
    // Unlike fade learning, this makes no exception for training: each time-out takes the same
    // path.
    AwaitAnswer(2, [this] { TimeOutAtOnce(RunningStep()->ShowDirectFeedback()); });
}

void PatternSeparationFadeObserver::OnFadeRetrievalAnswered(const FadeRetrievalAnswerArgs& args)
{
    const auto step = RunningStep<FadeRetrievalStep>();
    if (!step || !TakeAnswer())
        return;
    Record(*step, StepStatus::Answered, args.Answer());
    // Unsure is neither right nor wrong, so it gets no feedback and the step ends at once.
    if (args.Answer() == RetrievalHasSeenAnswer::Unsure || !step->ShowDirectFeedback())
        return CompleteStep();
    // Yes to a picture shown before and No to a new one both compare equal and count as right; Yes
    // to a new one gives true == false, which is wrong. Unsure has to be gone by now, or it would
    // count as No.
    ShowAnswerFeedback((args.Answer() == RetrievalHasSeenAnswer::Yes) == step->WasShownBefore());
    After(LayoutConstants::Timings::WaitForStepFeedbackDuration, [this] { CompleteStep(); });
}

// Training leaves no record. Otherwise the expected and the given answer go through the same
// conversion, so that they can be compared.
void PatternSeparationFadeObserver::Record(
    FadeLearningStep& step, StepStatus status, std::optional<FadeLearningAnswer> answer) const
{
    if (step.IsTraining())
        return;
    auto record = NewRecord<Api::SaveLearningFadeAnswerRequest>(step.Stimulus()->Id, status);
    record.SetExpectedAnswer(ToSceneType(step.Stimulus()->InsideOrOutside));
    if (answer)
        record.SetAnswer(ToSceneType(*answer));
    step.Answer(std::move(record));
}

// Follows the fade learning overload, but derives the expected answer from whether the picture was
// shown before.
void PatternSeparationFadeObserver::Record(
    FadeRetrievalStep& step, StepStatus status, std::optional<RetrievalHasSeenAnswer> answer) const
{
    if (step.IsTraining())
        return;
    auto record = NewRecord<Api::SaveRetrievalFadeAnswerRequest>(step.Stimulus()->Id, status);
    record.SetExpectedAnswer(step.WasShownBefore() ? Recognition::Seen : Recognition::NotSeen);
    if (answer)
        record.SetAnswer(ToRecognition(*answer));
    step.Answer(std::move(record));
}

}
