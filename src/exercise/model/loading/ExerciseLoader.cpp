/*
 * Builds an exercise's list of steps, loads what they need and then caches their images. Loading
 * first creates and sorts the steps, then awaits their records one by one, corrects the pauses,
 * adds explanations and loads each stimulus set; an exception at any of these points ends in one
 * place, which picks the callback. Images are a separate run over the steps after the current one.
 * Both runs are routines started on ExerciseHost that use this loader across their waits, so it
 * must outlive them.
 */
#include "exercise/model/loading/ExerciseLoader.h"

#include "app/localization/Loca.h"
#include "exercise/model/ExerciseDefinition.h"
#include "exercise/model/ExerciseHost.h"
#include "exercise/model/loading/ProfileLoader.h"
#include "exercise/model/steps/EvaluationSteps.h"
#include "exercise/model/steps/ShortPauseStep.h"
#include "exercise/model/training/ParadigmTrainingFactory.h"
#include "foundation/events/EventManager.h"
#include "foundation/logging/LogExtensions.h"
#include "host/core/HostLog.h"
#include "host/files/Files.h"
#include "rest/client/ApiEvents.h"

#include <QDir>
#include <QSet>

namespace Quorvane::Veltaro {

namespace {

constexpr int PauseSeconds = 5;

/// Stable, because the stored position must mean the same step after every load.
void SortByOrder(StepList& steps)
{
    std::ranges::stable_sort(steps, {}, &IStep::Order);
}

// Half an order further: after 7 comes 7.5, ahead of a step at 8. Two steps placed after the same
// one tie, and the stable sort keeps them as they were added.
StepPtr PlacedAfter(const IStep& previous, StepPtr step)
{
    step->SetOrder(previous.Order() + 0.5f);
    return step;
}

QString ProgressText(int done, int amount)
{
    return Loca::Get("task_resumes_progress", {{"currentStep", ToText(done)}, {"stepAmount", ToText(amount)}})
        .ToString();
}

void RequireStimuli(const StepList& steps)
{
    for (const StepPtr& step : steps) {
        const auto* trial = dynamic_cast<const IParadigmStep*>(step.get());
        if (trial && !trial->HasSelector())
            throw ExerciseLoadException(Format("Step {0} has no stimulus set.", trial->StepId()));
    }
}

// Paths are compared as text, so a needed file whose path is spelled differently would be deleted.
// An empty list empties the folder of files.
void CleanCache(const ImageList& needed)
{
    QSet<QString> keep;
    for (const ImageInfoPtr& image : needed)
        keep += image->FilePath();

    const QString folder = DynamicImageInfo::ParadigmImageStoragePath();
    Files::CreateFolder(folder);
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        if (const QString path = folder + '/' + name; !keep.contains(path))
            Files::Delete(path);
    }
}

}

StepList& ExerciseLoader::Steps()
{
    return _exercise.Steps();
}

std::vector<std::shared_ptr<IStimulusSet>>& ExerciseLoader::Sets()
{
    return _exercise.StimulusSets();
}

void ExerciseLoader::LoadExercise(
    const Api::AssignmentStepsResponse& assignment, Action onLoaded, FailureCallback onFailed, LoadRetriesPtr retries)
{
    // Without retries the present ones stay, so the pointer is never null when the requests use
    // it.
    if (retries)
        _retries = std::move(retries);
    _exercise.Start(
        &ExerciseHost::Instance(), LoadExerciseRoutine(assignment, std::move(onLoaded), std::move(onFailed)));
}

// The assignment is taken by value, since the caller's may be gone when the routine resumes after
// a wait.
Routine ExerciseLoader::LoadExerciseRoutine(
    Api::AssignmentStepsResponse assignment, Action onLoaded, FailureCallback onFailed)
{
    Action report = onLoaded;
    _exercise._isLoading = true;
    try {
        Required(assignment.Id(), "the assignment's Id");
        CreateSteps(assignment);
        co_await LoadAllMetaDataRoutine();
        _exercise._isLoading = false;
    } catch (const std::exception& error) {
        LogError(this, QString::fromUtf8(error.what()));
        ExerciseDefinition::SetCurrent(nullptr);
        // What the backend sent but does not make an exercise counts as a reply that could not be used.
        const auto* failedCall = dynamic_cast<const FailedCallException*>(&error);
        const Api::ReplyOutcome outcome = failedCall ? failedCall->Outcome() : Api::ReplyOutcome(200).Unusable();
        report = onFailed ? Action([onFailed, outcome] { onFailed(outcome); }) : Action();
        // Replaces the choice above: here `onFailed` is not called, even when it was given.
        if (dynamic_cast<const UnrecoverableLoadException*>(&error))
            report = [] { ExerciseHost::Instance().CloseAppPopupRequested(); };
    }
    // Outside the try block, so that an exception from a callback is not taken for a failed load.
    if (report)
        report();
}

void ExerciseLoader::CreateSteps(const Api::AssignmentStepsResponse& assignment)
{
    StepList& steps = Steps();
    steps.clear();
    for (const auto& entry : ItemsOf(assignment.StaticSteps()))
        steps.push_back(ExerciseFactory::GetStaticStep(_exercise, entry));
    for (const auto& entry : ItemsOf(assignment.QuestionSteps()))
        steps.push_back(ExerciseFactory::GetQuestionStep(entry));

    StepList trials;
    StepPtr lastVisionTest;
    for (const auto& entry : ItemsOf(assignment.ParadigmSteps())) {
        const StepPtr trial = ExerciseFactory::GetParadigmStep(entry);
        steps.push_back(trial);
        trials.push_back(trial);
        const bool isVisionTest = entry.ParadigmType() == Api::Enums::Paradigm::VisionTest;
        // Entries need not come in order, so the highest order decides, not the last entry. On a
        // tie the earlier entry stays.
        if (isVisionTest && (!lastVisionTest || trial->Order() > lastVisionTest->Order()))
            lastVisionTest = trial;
    }

    if (_exercise.HasAnyParadigmStep())
        steps.push_back(std::make_shared<SelfEvaluationStep>());
    if (lastVisionTest)
        steps.push_back(PlacedAfter(*lastVisionTest, std::make_shared<ProblemEvaluationStep>()));
    AddPauseSteps(std::move(trials));
    SortByOrder(steps);
}

// Appends the pauses at the end of the list, so the caller must sort afterwards. With 15 trials
// the indices are 4 (4.5 cut down) and 9: the pauses follow the fifth and tenth trial and say 5
// and 10 of 15.
void ExerciseLoader::AddPauseSteps(StepList paradigmSteps)
{
    const int count = static_cast<int>(paradigmSteps.size());
    if (count < MINIMUM_STEPS_FOR_PAUSES)
        return;

    // Sorts the method's own copy, so that an index means a place in the order of play.
    SortByOrder(paradigmSteps);
    for (const float progression : PAUSE_STEPS_PROGRESSION) {
        const int index = static_cast<int>(progression * static_cast<float>(count));
        const DummyShortPauseStepApi model{.ProgressText = ProgressText(index + 1, count),
            .SecondsToWait = PauseSeconds,
            .InfoText = Loca::Get("task_resumes_in").ToString(),
            .ContinueText = Loca::Get("task_motivation").ToString()};
        Steps().push_back(PlacedAfter(*paradigmSteps[index], std::make_shared<ShortPauseStep>(model)));
    }
}

// Needs the steps sorted, as the trial before a pause is found by counting. With 6 trials of one
// kind and then 12 of another, the pause after the eleventh trial first says 11 of 18 and now 5 of
// 12.
void ExerciseLoader::CountRoundsBeforePauses()
{
    StepList trials;
    std::ranges::copy_if(Steps(), std::back_inserter(trials),
        [](const StepPtr& step) { return dynamic_cast<const IParadigmStep*>(step.get()) != nullptr; });
    size_t seen = 0;
    for (StepPtr& step : Steps()) {
        if (dynamic_cast<const IParadigmStep*>(step.get()))
            ++seen;
        const auto pause = std::dynamic_pointer_cast<ShortPauseStep>(step);
        // A pause before the first trial keeps its text; without this check `seen - 1` would wrap
        // around.
        if (!pause || seen == 0)
            continue;
        const auto& last = dynamic_cast<const IParadigmStep&>(*trials[seen - 1]);
        const auto isLike = [&last](const StepPtr& trial) {
            return dynamic_cast<const IParadigmStep&>(*trial).IsSameTypeAs(last);
        };
        DummyShortPauseStepApi model = *pause->ApiModel();
        model.ProgressText =
            ProgressText(static_cast<int>(std::count_if(trials.begin(), trials.begin() + seen, isLike)),
                static_cast<int>(std::ranges::count_if(trials, isLike)));
        // Assigning through the reference swaps the new pause into the list. Its order has to be
        // carried over by hand.
        step = std::make_shared<ShortPauseStep>(std::move(model));
        step->SetOrder(pause->Order());
    }
}

Routine ExerciseLoader::LoadAllMetaDataRoutine()
{
    // Walks a copy, so that a change to the list during a wait cannot invalidate the loop. Steps
    // without a positive id, such as the pauses, have no record to ask for.
    for (const StepPtr& step : StepList(Steps())) {
        if (step->StepId() > 0)
            co_await step->LoadMetaDataRoutine(_retries);
    }
    CountRoundsBeforePauses();
    ParadigmTrainingFactory::InsertExplanationSteps(_exercise);
    StimulusSetProfiles profiles = ExerciseFactory::GetParadigmStimulusSetProfiles(Steps());
    co_await LoadParadigmStimulusSetProfiles(std::move(profiles));
    // Comes last, when each profile has been loaded; a trial still without a selector makes the
    // whole load fail.
    RequireStimuli(Steps());
}

Routine ExerciseLoader::LoadParadigmStimulusSetProfiles(StimulusSetProfiles profiles)
{
    // Keeps the exercise alive across the waits, which requires that a shared pointer already owns
    // it.
    const ExercisePtr exercise = _exercise.shared_from_this();
    for (const StimulusSetProfileInfo& profile : profiles)
        co_await ProfileLoader::Load(exercise, profile, _retries);
}

StepList ExerciseLoader::RemainingSteps() const
{
    const StepList& steps = _exercise.Steps();
    // Index -1 gives the whole list, and the last index gives an empty one.
    const auto next = std::clamp<std::ptrdiff_t>(_exercise.CurrentStepIndex() + 1, 0, std::ssize(steps));
    return {steps.begin() + next, steps.end()};
}

ImageList ExerciseLoader::RemainingImages() const
{
    ImageList images;
    for (const StepPtr& step : RemainingSteps())
        std::ranges::copy(step->GetAllImageInfo(), std::back_inserter(images));
    return images;
}

void ExerciseLoader::DownloadImages(Action onLoadingCompleted, Action onFail, bool breakOnFail, LoadRetriesPtr retries)
{
    _exercise.Start(&ExerciseHost::Instance(),
        DownloadImagesRoutine(std::move(onLoadingCompleted), std::move(onFail), breakOnFail, std::move(retries)));
}

Routine ExerciseLoader::DownloadImagesRoutine(
    Action onLoadingCompleted, Action onFail, bool breakOnFail, LoadRetriesPtr retries)
{
    // Taken once at the start: moving on to another step meanwhile changes neither what is fetched
    // nor what the cleaning keeps.
    const ImageList images = RemainingImages();
    bool hasFailed = false;
    const Action succeeded = [this] { Broadcast(this, ApiEvents::ContentDownloaded); };
    const Action failed = [&] {
        hasFailed = true;
        if (onFail)
            onFail();
        Broadcast(this, ApiEvents::FailedToDownloadTexture);
    };
    for (const ImageInfoPtr& image : images) {
        co_await DownloadImage(image, succeeded, failed, retries);
        // Leaves before the cleaning and without `onLoadingCompleted`. When `breakOnFail` is
        // false, both still happen after failures.
        if (hasFailed && breakOnFail)
            co_return;
    }

    // A stale file that cannot be deleted is no reason to keep the participant waiting.
    Guarded([&] { CleanCache(images); });
    if (onLoadingCompleted)
        onLoadingCompleted();
}

Routine ExerciseLoader::DownloadImage(ImageInfoPtr image, Action succeeded, Action failed, LoadRetriesPtr retries)
{
    Api::RetryPace pace;
    // Shared with the callback, which thus does not depend on this routine's frame. A try that
    // fails just leaves it false.
    const auto isThere = std::make_shared<bool>(false);
    const Action arrived = [isThere] { *isThere = true; };
    for (;;) {
        co_await image->DownloadIfNecessary(arrived, {});
        if (*isThere) {
            if (retries)
                retries->Arrived();
            succeeded();
            co_return;
        }
        // Without retries the first failure is final, whatever its outcome.
        if (!retries || LoadRetries::GivesUp(image->FailureOutcome())) {
            failed();
            co_return;
        }
        const Wait pause = retries->Pause(pace, image->FailureOutcome(), image->FailureHeaders());
        co_await pause;
    }
}

}
