#include "exercise/run/paradigms/VisionTestObserver.h"

#include "app/settings/Settings.h"
#include "exercise/model/ExerciseDefinition.h"
#include "exercise/run/ExerciseObserver.h"
#include "exercise/run/paradigms/Sameness.h"

namespace Quorvane::Veltaro {
namespace {

/// How long the tapped place stays marked.
constexpr float ViewAnswerDuration = 1;
constexpr float NoDistance = -1;
/// At least half of the steps timed out.
constexpr float InconclusiveResult = -1;

}

void VisionTestObserver::Initialize()
{
    BaseParadigmObserver::Initialize();
    ListenTo(ParadigmEvents::VisionTestStepRequested, &VisionTestObserver::OnStepRequested);
    ListenTo(ParadigmEvents::VisionTestStepAnswered, &VisionTestObserver::OnAnswered);
    ListenTo(ExerciseEvents::ExerciseCompleted, &VisionTestObserver::OnExerciseCompleted);
    // The counts of a test that was broken off belong to no later one.
    ListenTo(ExerciseEvents::ExerciseStarted, &VisionTestObserver::ResetResult, CallOrder::EARLY);
}

void VisionTestObserver::Finish()
{
    ResetResult();
    ExerciseObserver::Instance().FinishExercise();
}

void VisionTestObserver::OnStepRequested(const VisionTestRequestArgs& args)
{
    BeginStep(args.Step());
    Layout().ShowStep(*args.Step());
    AwaitAnswer(2, [this] { TimeOut(IsTrainingOrShowsFeedback()); });
}

void VisionTestObserver::OnAnswered(const VisionTestAnswerArgs& args)
{
    if (!TakeAnswer())
        return;
    VisionTestStep& step = *args.Step();
    const bool isCorrect = step.IsSameImage() != args.HasSeenDifferences();
    if (!step.IsTraining()) {
        ++(isCorrect ? _rightAnswers : _wrongAnswers);
        Record(step, StepStatus::Answered, &args);
    }
    if (IsTrainingOrShowsFeedback())
        ShowAnswerFeedback(isCorrect);
    After(ViewAnswerDuration, [this] { CompleteStep(); });
}

void VisionTestObserver::RecordWithoutAnswer(StepStatus status)
{
    const auto step = RunningStep<VisionTestStep>();
    // A skipped step counts for nothing, but the run must not wait for its answer.
    if (step->IsTraining() || status == StepStatus::Skipped)
        return step->SetIsAnswered(true);
    ++_timedOutSteps;
    Record(*step, status, nullptr);
}

void VisionTestObserver::Record(VisionTestStep& step, StepStatus status, const ClickAnswer* answer) const
{
    auto record = NewRecord<Api::SaveVisionTestAnswerRequest>(step.Stimulus()->Id, status);
    SetSameness(record, step.IsSameImage(), answer);
    record.SetDistance(NoDistance);
    step.Answer(std::move(record));
}

void VisionTestObserver::OnExerciseCompleted()
{
    const ExercisePtr exercise = ExerciseDefinition::Current();
    if (!exercise || !exercise->IsVisionTest())
        return;
    // Without a step, as after a resume behind the last one, there is no new result, but the session must still end.
    if (AllSteps() > 0)
        Settings::User().SetVisionTestResult(AllValidSteps() > _timedOutSteps ? Result() : InconclusiveResult);
    Finish();
}

}
