#pragma once

#include "exercise/model/loading/ExerciseFactory.h"
#include "exercise/model/loading/LoadRetries.h"
#include "exercise/model/stimuli/StimuliSet.h"
#include "rest/client/Outcome.h"

namespace Quorvane::Veltaro {

/// Fills an exercise from the backend's assignment, one request at a time, and brings its images into the cache.
class ExerciseLoader {
public:
    static constexpr float PAUSE_STEPS_PROGRESSION[] = {0.3f, 0.6f};
    static constexpr int MINIMUM_STEPS_FOR_PAUSES = 15;

    explicit ExerciseLoader(ExerciseDefinition& exercise)
        : _exercise(exercise)
    {
    }

    /// Calls `onLoaded` when every step has its record and stimuli. What meets a passing fault is asked for again by
    /// itself, alone, as `retries` say. Where the backend refuses a request, or sends what makes no exercise, the
    /// exercise stops being current and `onFailed` is called, or, where trying again cannot help, ExerciseHost asks
    /// for the close-app popup. Given what the failed call meant.
    using FailureCallback = std::function<void(const Api::ReplyOutcome&)>;
    void LoadExercise(const Api::AssignmentStepsResponse& assignment, Action onLoaded, FailureCallback onFailed = {},
        LoadRetriesPtr retries = {});
    /// With evaluations and pauses, in their order.
    void CreateSteps(const Api::AssignmentStepsResponse& assignment);
    void AddPauseSteps(StepList paradigmSteps);
    /// Once the records of the trials tell their kinds, a pause counts the rounds of the kind that it interrupts, as
    /// the explanation before them counted them: twelve faces to name, not the six learnt before them as well.
    void CountRoundsBeforePauses();

    /// Fetches the images of the remaining steps and then deletes all others from the cache. `onFail` is called
    /// for each image that fails; with `breakOnFail`, nothing more happens after the first. With `retries`, an image
    /// that meets a passing fault is asked for again as they say, and only the backend's refusal fails it.
    void DownloadImages(Action onLoadingCompleted, Action onFail, bool breakOnFail, LoadRetriesPtr retries = {});
    /// Those after the current step.
    StepList RemainingSteps() const;
    int CountImagesToLoad() const { return static_cast<int>(RemainingImages().size()); }

    StepList& Steps();
    std::vector<std::shared_ptr<IStimulusSet>>& Sets();

private:
    Routine LoadExerciseRoutine(Api::AssignmentStepsResponse assignment, Action onLoaded, FailureCallback onFailed);
    Routine LoadAllMetaDataRoutine();
    /// Ends once the image is in the cache, or has failed for good.
    static Routine DownloadImage(ImageInfoPtr image, Action succeeded, Action failed, LoadRetriesPtr retries);
    Routine LoadParadigmStimulusSetProfiles(StimulusSetProfiles profiles);
    Routine DownloadImagesRoutine(Action onLoadingCompleted, Action onFail, bool breakOnFail, LoadRetriesPtr retries);
    ImageList RemainingImages() const;

    ExerciseDefinition& _exercise;
    LoadRetriesPtr _retries = std::make_shared<LoadRetries>();
};

}
