/*
 * Asks the participant the closing questions and hands the answers in as a summary. Each entry
 * point prepares a summary and passes callbacks to the question screens, which fill it in as
 * answers arrive; the last callback hands it in and announces the step as completed. The callbacks
 * share ownership of the summary and the step, since they run after the entry point has returned.
 * The vision test has a second way out, which keeps the summary and starts the test over.
 */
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
    // The diagonal in pixels over the dots per inch gives inches: 1200 by 1600 pixels at 200 dpi
    // are 2000 / 200 = 10 inches, or 25.4 cm.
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

// Called last in each ending, so that listeners find the summary already handed in or, for a
// repeat, kept.
void Complete(const StepPtr& step)
{
    Broadcast("Evaluations", ExerciseEvents::StepCompleted, StepArgs(step));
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
    VisionTestObserver& test = VisionTestObserver::Instance();
    const int sessionId = Settings::Exercise().PreviousSessionId();
    std::shared_ptr<Api::VisionTestSummaryRequest> summary;
    // Finding one also marks the test as a repetition, and the earlier answers are carried over
    // into a copy.
    if (const auto kept = test.KeptForRepeat(sessionId)) {
        summary = std::make_shared<Api::VisionTestSummaryRequest>(*kept);
    } else {
        summary = NewSummary<Api::VisionTestSummaryRequest>();
        // These stand for a participant who reports no problems, until the callbacks below
        // overwrite them.
        summary->SetSubjectHadProblems(false);
        summary->SetSubjectEvaluationProblem(Api::Enums::VisionProblem::None);
        // KeptForRepeat compares this id later, and would turn down a summary kept under another
        // one.
        summary->SetSessionId(sessionId);
    }

    const auto step = args.ProblemEvaluationStep();
    const auto repeat = [summary, step] {
        VisionTestObserver::Instance().KeepForRepeat(*summary);
        // Otherwise both runs would be counted together: 6 of 10 and then 9 of 10 would give 0.75
        // instead of 0.9.
        VisionTestObserver::Instance().ResetResult();
        // Minus one lies before the first step, and must be set before Complete announces the end
        // of this one.
        if (const ExercisePtr exercise = ExerciseDefinition::Current())
            exercise->SetStepIndex(-1);
        Complete(step);
    };
    const auto finish = [summary, step](float result) {
        summary->SetVisionTestResult(result);
        // Handing in comes before ForgetRepeat, so the kept copy is not dropped while it is still
        // the only one stored.
        HandIn(*step, *summary);
        VisionTestObserver::Instance().SetIsRetry(false);
        VisionTestObserver::Instance().ForgetRepeat();
        Complete(step);
    };
    // Each answer is kept at once: a participant who closes the app before the offer to repeat is answered does the
    // test again after the restart, and is not asked a second time.
    SpecialExerciseQuestions::ShowVisionTestResultScreen(
        repeat,
        [summary](bool hadProblems) {
            summary->SetSubjectHadProblems(hadProblems);
            VisionTestObserver::Instance().KeepForRepeat(*summary);
        },
        [summary](ProblemEvaluationChoices problem) {
            summary->SetSubjectEvaluationProblem(ToSubjectEvaluationProblemEnum(problem));
            VisionTestObserver::Instance().KeepForRepeat(*summary);
        },
        finish);
}

}
