#include "exercise/run/questions/Evaluations.h"

#include "app/settings/Settings.h"
#include "exercise/model/ExerciseDefinition.h"
#include "exercise/model/ExerciseHost.h"
#include "exercise/model/steps/EvaluationSteps.h"
#include "exercise/run/ExerciseObserver.h"
#include "exercise/run/paradigms/VisionTestObserver.h"
#include "exercise/run/questions/SpecialExerciseQuestions.h"
#include "host/app/Device.h"
#include "host/app/Screen.h"

namespace Quorvane::Veltaro::Evaluations {

namespace {

using namespace Rating5Extensions;

/// With the members that describe the device.
template <class Summary>
std::shared_ptr<Summary> NewSummary()
{
    constexpr float CentimetresPerInch = 2.54f;
    const Device& device = Device::Current();
    auto summary = std::make_shared<Summary>();
    summary->SetDeviceModel(Format("{0} - {1}", device.model, device.operatingSystem));
    summary->SetDeviceDiagonalSizeInCm(
        std::hypot(Screen::Size().x, Screen::Size().y) / Screen::Dpi() * CentimetresPerInch);
    return summary;
}

/// A summary belongs to a session. In a test scene, a run without one keeps it to itself, as its trials do.
void HandIn(auto& step, const auto& summary)
{
    if (ExerciseHost::Instance().IsTestScene() && !ExerciseObserver::Instance().HoldsSession())
        step.SetIsAnswered(true);
    step.Answer(summary);
}

void Complete(const StepPtr& step)
{
    Broadcast("Evaluations", ExerciseEvents::StepCompleted, StepArgs(step));
}

/// The summary of a vision test that the participant chose to repeat. The repeat asks nothing, so what was said about
/// the first run goes with the one summary that the test sends.
std::shared_ptr<Api::VisionTestSummaryRequest>& RepeatedTestSummary()
{
    static std::shared_ptr<Api::VisionTestSummaryRequest> summary;
    return summary;
}

}

void AskForSelfEvaluation(const SelfEvaluationStepArgs& args)
{
    const auto summary = NewSummary<Api::SaveSessionSummaryRequest>();
    summary->SetVisionTestResult(Settings::User().VisionTestResult());

    SpecialExerciseQuestions::DoSelfEvaluationQuestions(
        [summary](bool wasDistracted) { summary->SetSubjectHasBeenDistracted(wasDistracted); },
        [summary](Rating5 rating) { summary->SetConcentrationLevel(ToConcentrationLevel(rating)); },
        [summary](Rating5 rating) { summary->SetPerformanceSelfAssessment(ToSelfAssessment(rating)); },
        [summary, step = args.SelfEvaluationStep()] {
            HandIn(*step, *summary);
            Complete(step);
        });
}

void AskForProblems(const ProblemEvaluationStepArgs& args)
{
    std::shared_ptr<Api::VisionTestSummaryRequest> summary = std::exchange(RepeatedTestSummary(), nullptr);
    if (!summary || !VisionTestObserver::Instance().IsRetry()) {
        summary = NewSummary<Api::VisionTestSummaryRequest>();
        summary->SetSubjectHadProblems(false);
        summary->SetSubjectEvaluationProblem(Api::Enums::VisionProblem::None);
        summary->SetSessionId(Settings::Exercise().PreviousSessionId());
    }

    const auto step = args.ProblemEvaluationStep();
    const auto repeat = [summary, step] {
        RepeatedTestSummary() = summary;
        VisionTestObserver::Instance().ResetResult();
        if (const ExercisePtr exercise = ExerciseDefinition::Current())
            exercise->SetStepIndex(-1);
        Complete(step);
    };
    const auto finish = [summary, step](float result) {
        summary->SetVisionTestResult(result);
        HandIn(*step, *summary);
        VisionTestObserver::Instance().SetIsRetry(false);
        Complete(step);
    };
    SpecialExerciseQuestions::ShowVisionTestResultScreen(
        repeat, [summary](bool hadProblems) { summary->SetSubjectHadProblems(hadProblems); },
        [summary](ProblemEvaluationChoices problem) {
            summary->SetSubjectEvaluationProblem(ToSubjectEvaluationProblemEnum(problem));
        },
        finish);
}

}
