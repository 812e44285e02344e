#include "exercise/run/paradigms/VisionTestObserver.h"

#include "app/settings/Settings.h"
#include "exercise/model/ExerciseDefinition.h"
#include "exercise/run/ExerciseObserver.h"
#include "exercise/run/paradigms/Sameness.h"
#include "foundation/logging/LogExtensions.h"
#include "host/core/Exception.h"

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

void VisionTestObserver::KeepForRepeat(const Api::VisionTestSummaryRequest& summary)
{
    const bool stored = TryOnDisk(this, "What was said about the vision test could not be stored.",
        [&summary] { Settings::Exercise().SetVisionTestRepeatJson(QString::fromUtf8(Api::Json::Write(summary))); });
    _unsavedRepeat = stored ? std::nullopt : std::optional(summary);
}

std::optional<Api::VisionTestSummaryRequest> VisionTestObserver::KeptForRepeat(int sessionId)
{
    std::optional<Api::VisionTestSummaryRequest> kept = _unsavedRepeat;
    if (const QString json = Settings::Exercise().VisionTestRepeatJson(); !kept && !json.isEmpty()) {
        try {
            kept = Api::Json::Read<Api::VisionTestSummaryRequest>(json.toUtf8());
        } catch (const FormatException& error) {
            LogErrorFormat(this, "What was said about the vision test cannot be read: {0}", error.Message());
        }
    }
    // One of another session was left by a test that was given up.
    if (!kept || kept->SessionId() != sessionId)
        return std::nullopt;
    SetIsRetry(true);
    return kept;
}

void VisionTestObserver::ForgetRepeat()
{
    _unsavedRepeat.reset();
    TryOnDisk(this, "What was said about the vision test could not be removed.",
        [] { Settings::Exercise().SetVisionTestRepeatJson({}); });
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
