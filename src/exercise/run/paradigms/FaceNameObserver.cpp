/*
 * Runs two kinds of step: learning shows a face until its time is up, and retrieval asks which of
 * two names belongs to it. A selected option is broadcast as FaceNameRetrievalStepAnswered, which
 * comes back to this observer in OnAnswered, where it is taken, recorded and given feedback.
 * Time-outs are broadcast as well and return through StepTimedOut. Record serves both kinds and
 * decides what the step is handed.
 */
#include "exercise/run/paradigms/FaceNameObserver.h"

#include "exercise/model/ExerciseDefinition.h"
#include "foundation/logging/LogExtensions.h"
#include "host/values/Random.h"
#include "ui/kit/base/LayoutConstants.h"

namespace Quorvane::Veltaro {
namespace {

/// How long the face is shown alone.
constexpr float OptionsDelay = 1;

}

void FaceNameObserver::Initialize()
{
    BaseParadigmObserver::Initialize();
    ListenTo(ParadigmEvents::FaceNameLearningStepRequested, &FaceNameObserver::OnLearningRequested);
    ListenTo(ParadigmEvents::FaceNameRetrievalStepRequested, &FaceNameObserver::OnRetrievalRequested);
    ListenTo(ParadigmEvents::FaceNameRetrievalStepAnswered, &FaceNameObserver::OnAnswered);
    Layout().OptionSelected.Connect(this, std::bind_front(&FaceNameObserver::OnOptionSelected, this));
}

void FaceNameObserver::StepTimedOut(const StepArgs& args)
{
    // A face to learn always ends by its time, which is no one's fault.
    if (const auto step = RunningStep<FaceNameStep>(); !step->IsLearning() && step->ShowDirectFeedback())
        ShowTimeOutFeedback();
    // The base hands over the record that the step still owes.
    ParadigmDriver::StepTimedOut(args);
}

void FaceNameObserver::OnLearningRequested(const FaceNameLearningRequestArgs& args)
{
    BeginStep(args.Step());
    Layout().ShowLearning(*args.Step());
    // Started without AwaitAnswer, so the stage stays Presenting: a selection is not taken, and
    // the step is still to be answered when its time is up.
    StartTimer(args.Step()->AnswerTime(), 1, true, [this] { BroadcastTimeOut(); });
}

void FaceNameObserver::OnRetrievalRequested(const FaceNameRetrievalRequestArgs& args)
{
    const FaceNameStep& step = *args.Step();
    BeginStep(args.Step());

    std::pair first(step.DistractionName(), step.DistractionNameId());
    std::pair second(step.Stimulus()->Name, step.Stimulus()->NameId);
    // Name and id move as a pair. ("A", 7) and ("B", 3) swapped are passed on as "B", "A", 3, 7,
    // so each name keeps its id.
    if (Random::IntRange(0, 2) == 1)
        std::swap(first, second);
    Layout().ShowRetrieval(
        step.Stimulus()->Portrait->Texture(), first.first, second.first, first.second, second.second);

    const auto showOptions = [this] { Layout().ShowAnswerOptions(); };
    // The answer time starts after the delay, once the options are there, so the face shown alone
    // uses up none of it.
    AwaitAnswer(2, std::bind_front(&FaceNameObserver::BroadcastTimeOut, this), OptionsDelay, showOptions);
}

void FaceNameObserver::OnOptionSelected(int nameId)
{
    if (const auto step = ExerciseDefinition::CurrentStepAs<FaceNameStep>())
        return Broadcast(
            this, ParadigmEvents::FaceNameRetrievalStepAnswered, FaceNameRetrievalAnswerArgs(step, nameId));
    const StepPtr other = ExerciseDefinition::CurrentStepAs<IStep>();
    LogErrorFormat(this, "Can't process FaceName answer. CurrentStep is of type \"{0}\"",
        other ? ShortTypeName(typeid(*other)) : "null");
}

void FaceNameObserver::OnAnswered(const FaceNameRetrievalAnswerArgs& args)
{
    if (!TakeAnswer())
        return;
    Record(StepStatus::Answered, args.SelectedNameId());
    if (!IsTrainingOrShowsFeedback())
        return CompleteStep();
    ShowAnswerFeedback(args.SelectedNameId() == args.Step()->Stimulus()->NameId);
    After(LayoutConstants::Timings::DefaultSmallNotificationDuration, [this] { CompleteStep(); });
}

void FaceNameObserver::Record(StepStatus status, std::optional<int> selectedNameId) const
{
    const auto step = RunningStep<FaceNameStep>();
    if (step->IsTraining())
        return;
    // A learned face has nothing to report but must still be answered. In training, neither kind
    // hands over anything.
    if (step->IsLearning())
        return step->AnswerWithoutRecord();
    auto record = NewRecord<Api::SaveFaceNameAnswerRequest>(step->Stimulus()->Id, status);
    record.SetSelectedNameId(selectedNameId);
    record.SetDistractorNameId(step->DistractionNameId());
    step->Answer(std::move(record));
}

}
