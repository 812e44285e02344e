/*
 * Runs one exercise: it decides which step comes next, has its pictures ready, shows it and
 * releases pictures no longer needed. The exercise that ExerciseHost holds is the current one, and
 * replacing it stops the routines of the one before. The position is an index kept in the
 * settings, with a copy in memory while the disk refuses it. PrepareForStart or PrepareForResume
 * has to set that position before ShowNextStep, which waits for the answer, advances past skipped
 * questions, loads, shows, and then starts preloading and unloading as routines of their own.
 */
#include "exercise/model/ExerciseDefinition.h"

#include "app/settings/Settings.h"
#include "exercise/model/ExerciseHost.h"
#include "exercise/model/ExerciseRandom.h"
#include "exercise/model/answers/AnswerRecords.h"
#include "exercise/model/answers/SetAsideAnswers.h"
#include "exercise/model/events/StepArgs.h"
#include "exercise/model/steps/QuestionSteps.h"
#include "foundation/events/EventManager.h"
#include "foundation/logging/LogExtensions.h"
#include "host/core/HostLog.h"

namespace Quorvane::Veltaro {

namespace {

/// The previous step's screen may still be fading out.
constexpr double UnloadDelaySeconds = 0.5;

// Null for a null step as well as for one of another kind, so callers can pass the result of
// StepAt unchecked.
template <class TStep>
TStep* As(const StepPtr& step)
{
    return dynamic_cast<TStep*>(step.get());
}

/// Null for a step that a resume does not count.
IAnswerStep* AsCounted(const StepPtr& step)
{
    // ProcessedStepsAfter and PrepareForResume both count by this rule. If they differed, a resume
    // would stop at another step than the one the count was made for.
    IAnswerStep* answerStep = As<IAnswerStep>(step);
    return answerStep && answerStep->StoreAnswerOnServer() ? answerStep : nullptr;
}

ImageList ImagesOf(const StepPtr& step)
{
    return step ? step->GetAllImageInfo() : ImageList();
}

// The step is taken by value, since the coroutine goes on after the caller's own pointer may be
// gone. Pictures load one after the other.
Routine LoadTextures(StepPtr step)
{
    for (const ImageInfoPtr& image : ImagesOf(step))
        co_await image->LoadTextureRoutine();
}

// Steps that are no trial are never held back for pictures. A trial without pictures lacks none
// either, as all_of is true for an empty list.
bool LacksPictures(const StepPtr& step)
{
    return As<IParadigmStep>(step)
        && !std::ranges::all_of(ImagesOf(step), [](const auto& image) { return image->Texture() != nullptr; });
}

// The coroutine frame holds the pointer until the inner routine ends, so a routine that uses
// `this` outlives a change of the current exercise.
Routine KeepingAlive([[maybe_unused]] ExercisePtr exercise, Routine routine)
{
    co_await std::move(routine);
}

}

ExerciseDefinition::ExerciseDefinition(int assignmentId, const Utilities::Randomizer& randomizer)
    : _assignmentId(assignmentId)
    , _randomizer(randomizer)
{
}

ExercisePtr ExerciseDefinition::Current()
{
    return ExerciseHost::HasInstance() ? ExerciseHost::Instance()._exercise : nullptr;
}

void ExerciseDefinition::SetCurrent(ExercisePtr exercise)
{
    const ExercisePtr previous = std::exchange(ExerciseHost::Instance()._exercise, exercise);
    if (!previous || previous == exercise)
        return;
    // The list is emptied before the first Stop, and `previous` keeps the old exercise alive
    // through the loop.
    for (const RoutineHandle& routine : std::exchange(previous->_routines, {}))
        routine.Stop();
}

void ExerciseDefinition::SetExercise(const Api::AssignmentStepsResponse& assignment, Action onLoaded,
    ExerciseLoader::FailureCallback onFailed, LoadRetriesPtr retries)
{
    // The loader refuses an assignment without an id.
    const int id = assignment.Id().value_or(-1);
    const auto exercise = std::make_shared<ExerciseDefinition>(id, Utilities::Randomizer(ExerciseRandom::Seed(id)));
    // Current before the load begins, so that draws made through ExerciseRandom while loading come
    // from this exercise's seeded generator.
    SetCurrent(exercise);
    exercise->Loader().LoadExercise(assignment, std::move(onLoaded), std::move(onFailed), std::move(retries));
}

void ExerciseDefinition::ClearCurrentExercise()
{
    // What is in memory is cleared all the same, or the app would hold on to an exercise that is over.
    TryOnDisk("ExerciseDefinition", "The end of the exercise could not be stored.",
        [] { Settings::Exercise().CleanupCurrentExercise(); });
    // The steps are unloaded first, because SetCurrent gives up the host's pointer, which may be
    // the last one.
    if (const ExercisePtr current = Current())
        current->CleanupExercise();
    SetCurrent(nullptr);
}

void ExerciseDefinition::CleanupExercise()
{
    for (const StepPtr& step : _steps)
        step->Unload(true);
}

void ExerciseDefinition::Start(Component* host, Routine routine)
{
    const ExercisePtr self = shared_from_this();
    const RoutineHandle handle = host->StartRoutine(KeepingAlive(self, std::move(routine)));
    // Finished routines are dropped here, or the list would grow with each step shown.
    std::erase_if(_routines, [](const RoutineHandle& each) { return !each.IsRunning(); });
    _routines.push_back(handle);
    // The routine may run up to its first wait inside StartRoutine and replace the current
    // exercise there. Its handle was not yet in the list that SetCurrent stopped, so it is stopped
    // here.
    if (Current() != self)
        handle.Stop();
}

void ExerciseDefinition::StopRoutines()
{
    for (const RoutineHandle& routine : std::exchange(_routines, {}))
        routine.Stop();
}

bool ExerciseDefinition::HasAnyParadigmStep() const
{
    return std::ranges::any_of(
        _steps, [](const StepPtr& step) { return As<IParadigmStep>(step) && !As<VisionTestStep>(step); });
}

bool ExerciseDefinition::IsVisionTest() const
{
    return std::ranges::any_of(_steps, As<VisionTestStep>);
}

std::optional<int> ExerciseDefinition::ProcessedStepsAfter(const IStep& step) const
{
    // Looks for the very object, not for an equal step number.
    const auto found = std::ranges::find(_steps, &step, &StepPtr::get);
    if (found == _steps.end())
        return std::nullopt;
    // The step itself is included. With an information page, a counted question and a counted
    // trial, the trial gives 2. Questions passed over by their condition count too, as only the
    // place in the list matters.
    return static_cast<int>(std::count_if(_steps.begin(), found + 1, AsCounted));
}

int ExerciseDefinition::CurrentStepIndex() const
{
    // The index in memory wins, since the stored one is out of date while it is set.
    return _unsavedStepIndex.value_or(Settings::Exercise().CurrentStepIndex());
}

void ExerciseDefinition::SetStepIndex(int index)
{
    // The run goes on. A resume finds its place by the answers that were stored.
    const bool stored = TryOnDisk(
        this, "The step index could not be stored.", [index] { Settings::Exercise().SetCurrentStepIndex(index); });
    _unsavedStepIndex = stored ? std::nullopt : std::optional(index);
}

StepPtr ExerciseDefinition::StepAt(int index) const
{
    return index >= 0 && index < std::ssize(_steps) ? _steps[index] : nullptr;
}

void ExerciseDefinition::AdvanceStepIndex()
{
    int index = CurrentStepIndex() + 1;
    // Ends at the latest behind the last step, where StepAt gives null and IsSkipped false. From
    // index 3, with step 4 skipped and step 5 not, the new index is 5.
    while (IsSkipped(StepAt(index)))
        ++index;
    SetStepIndex(index);
}

bool ExerciseDefinition::IsSkipped(const StepPtr& step) const
{
    const IQuestionStep* question = As<IQuestionStep>(step);
    if (!question || !question->Dependency())
        return false;

    const std::optional<int> dependsOn = question->Dependency()->DependsOnStepId();
    const auto found = std::ranges::find_if(_steps, [&](const StepPtr& each) { return each->StepId() == dependsOn; });
    // A dependency that cannot be judged, because its step is missing, of another kind or not
    // placed before the question, is logged and the question is asked.
    const auto* choice = found == _steps.end() ? nullptr : As<MultipleChoiceQuestionStep>(*found);
    if (!choice) {
        LogErrorFormat(this, "Step with ID {0} is not present or is no multiple choice step!", dependsOn);
        return false;
    }
    if (choice->Order() >= question->Order()) {
        LogErrorFormat(this, "Step with ID {0} is asked earlier than its dependent Multiple Choice Step (ID {1})!",
            question->StepId(), dependsOn);
        return false;
    }
    // It was answered before a resume, and nothing tells how. A question too many does less harm than one too few.
    if (choice->IsAnswered() && !choice->AnswerModel())
        return false;

    const bool wasChosen = choice->WasChosen(question->Dependency()->ChoiceId());
    HostLog::Warning(Format("Desired answer was given? {0}", wasChosen));
    return !wasChosen;
}

/// Questions and trials are numbered apart, so the kind of step counts too. A summary has no step number.
std::shared_ptr<IAnswerStep> ExerciseDefinition::FindStepOf(const Api::IStepAnswerRequest& record) const
{
    const bool isSummary = AnswerRecords::IsSummary(record);
    // An instance of the step type is made just to compare its typeid with that of each step. The
    // match is exact, so a derived step type is not found.
    const auto kind = record.InstantiateRelatedStepType();
    for (const StepPtr& step : _steps) {
        if (typeid(*step) == typeid(*kind) && (isSummary || step->StepId() == record.StepIdentifier()))
            return std::dynamic_pointer_cast<IAnswerStep>(step);
    }
    return nullptr;
}

void ExerciseDefinition::PrepareForStart()
{
    // From -1, the first AdvanceStepIndex lands on step 0, or on the next one that is not skipped.
    SetStepIndex(-1);
    _isResuming = false;
    Settings::Exercise().SetExerciseWasStartedPreviously(true);
}

void ExerciseDefinition::PrepareForResume()
{
    int index = -1;
    // A step whose answer the backend would not take, or has not taken yet, is done all the same: asking it again
    // would give a second answer.
    const int processed =
        std::max({Settings::Exercise().ProcessedAnswerSteps(), SetAsideAnswers::ProcessedStepsOf(_assignmentId),
            ExerciseHost::Instance().WaitingProcessedStepsOf(_assignmentId)});
    // Walks to the step that brings the count to zero. With page, question, page, question and 1
    // processed, the index stops at 1, and the next step shown is the page at 2.
    for (int left = processed; left > 0;) {
        // The size is signed here, so an empty list gives -1 and ends the walk before any step is
        // read.
        if (index == std::ssize(_steps) - 1) {
            LogWarn(this, "Not enough answer steps to resume! Did user resume after last paradigm step?");
            break;
        }
        if (IAnswerStep* step = AsCounted(_steps[++index])) {
            // Besides recording the state, this lets IsSkipped see that a choice was answered
            // although it has no answer model.
            step->SetIsAnswered(true);
            --left;
        }
    }
    if (index == 0)
        index = -1;

    LogInfoFormat(this, "Resuming at Index {0} (Step {1})", index, index < 0 ? -1 : _steps[index]->StepId());
    SetStepIndex(index);
    _isResuming = true;
}

void ExerciseDefinition::ShowNextStep(Component* host, Action onPicturesMissing)
{
    Start(host, ShowNextStepRoutine(host, std::move(onPicturesMissing)));
}

Routine ExerciseDefinition::ShowNextStepRoutine(Component* host, Action onPicturesMissing)
{
    const int previousIndex = CurrentStepIndex();
    const StepPtr previous = StepAt(previousIndex);
    // A null `previous`, as before the first step, has nothing to wait for. `previous` also keeps
    // the step alive for the raw pointer in the condition.
    if (const IAnswerStep* answerStep = As<IAnswerStep>(previous); answerStep && !_isResuming)
        co_await WaitUntil([answerStep] { return answerStep->IsAnswered() || answerStep->IsQueued(); });

    _isResuming = false;
    AdvanceStepIndex();
    const int index = CurrentStepIndex();
    const StepPtr step = StepAt(index);
    // Behind the last step. The index stays there, and the event tells listeners that nothing more
    // is shown.
    if (!step) {
        HostLog::Warning("New step is null, skipping it!");
        Broadcast(this, ExerciseEvents::StepCompleted);
        co_return;
    }

    // The entry stays in the map, so a new attempt after missing pictures performs the operation
    // again.
    if (const auto operation = _operationBeforeStep.find(step); operation != _operationBeforeStep.end())
        operation->second->Perform();
    co_await LoadTextures(step);
    if (onPicturesMissing && LacksPictures(step)) {
        // Goes back to the index from before the advance, so that the next call arrives at the
        // same step again.
        SetStepIndex(previousIndex);
        onPicturesMissing();
        co_return;
    }

    step->TriggerShow();
    LogInfoFormat(this, "Now showing Step at index {0} (StepId: {1})", index, step->StepId());
    // Started apart from this routine, which can then end without waiting for the pictures or the
    // delay.
    Start(host, LoadTextures(UpcomingStep()));
    Start(host, UnloadLater(previous));
}

Routine ExerciseDefinition::UnloadLater(StepPtr step)
{
    co_await WaitForSeconds(UnloadDelaySeconds);
    // Read after the delay, so it reflects the step that is on screen by then. Pictures that it or
    // the next step shares with the old one stay loaded.
    ImageList needed = ImagesOf(CurrentStep());
    std::ranges::copy(ImagesOf(UpcomingStep()), std::back_inserter(needed));
    for (const ImageInfoPtr& image : ImagesOf(step)) {
        if (image->Texture() && std::ranges::find(needed, image) == needed.end())
            image->UnloadTexture();
    }
}

}
