#pragma once

#include "exercise/model/loading/ExerciseLoader.h"
#include "exercise/model/paradigms/ParadigmSteps.h"
#include "exercise/model/steps/IOperation.h"
#include "foundation/data/Randomizer.h"
#include "host/scene/Component.h"

namespace Quorvane::Veltaro {

class ExerciseDefinition;
using ExercisePtr = std::shared_ptr<ExerciseDefinition>;

/// A loaded assignment: its steps in order, and the stored position among them.
class ExerciseDefinition : public std::enable_shared_from_this<ExerciseDefinition> {
public:
    ExerciseDefinition(int assignmentId, const Utilities::Randomizer& randomizer);

    /// Null when none is loaded.
    static ExercisePtr Current();
    /// Whatever the previous one was still loading or about to show ends here.
    static void SetCurrent(ExercisePtr exercise);
    /// Makes a new current exercise and loads it; see ExerciseLoader::LoadExercise.
    static void SetExercise(const Api::AssignmentStepsResponse& assignment, Action onLoaded,
        ExerciseLoader::FailureCallback onFailed = {}, LoadRetriesPtr retries = {});
    /// Also forgets the stored position.
    static void ClearCurrentExercise();

    /// Null when there is no current step, or it is of another kind.
    template <class TStep>
    static std::shared_ptr<TStep> CurrentStepAs()
    {
        const ExercisePtr current = Current();
        return current ? std::dynamic_pointer_cast<TStep>(current->CurrentStep()) : nullptr;
    }

    /// An exercise is current already while its assignment is loading, and must not be run before this is true.
    bool IsLoaded() const { return !_isLoading; }
    int AssignmentId() const { return _assignmentId; }
    ExerciseLoader& Loader() { return _loader; }
    StepList& Steps() { return _steps; }
    std::vector<std::shared_ptr<IStimulusSet>>& StimulusSets() { return _stimulusSets; }
    std::map<StepPtr, std::shared_ptr<IOperation>>& OperationBeforeStep() { return _operationBeforeStep; }
    Utilities::Randomizer& Randomizer() { return _randomizer; }
    void SetRandomizer(const Utilities::Randomizer& randomizer) { _randomizer = randomizer; }

    /// Vision-test steps do not count.
    bool HasAnyParadigmStep() const;
    bool IsVisionTest() const;
    int CountImagesToLoad() const { return _loader.CountImagesToLoad(); }
    /// The count of processed steps that makes a resume go on after `step`. Absent for a step of another exercise.
    std::optional<int> ProcessedStepsAfter(const IStep& step) const;
    /// The step that a record answers. Null when there is none.
    std::shared_ptr<IAnswerStep> FindStepOf(const Api::IStepAnswerRequest& record) const;

    /// -1 before the first step.
    int CurrentStepIndex() const;
    void SetStepIndex(int index);
    /// Moves on by one, and past the questions whose condition is not met.
    void AdvanceStepIndex();
    /// Null outside the list.
    StepPtr CurrentStep() const { return StepAt(CurrentStepIndex()); }
    StepPtr UpcomingStep() const { return StepAt(CurrentStepIndex() + 1); }

    void PrepareForStart();
    /// Stands on the last step that is done: its answer confirmed by the backend, set aside, or still waiting on the
    /// device to be sent.
    void PrepareForResume();
    bool IsResuming() const { return _isResuming; }

    /// Waits until the current step has its answer, then shows the next. While a step is on screen the pictures of
    /// the one after it are decoded, so the next step is usually announced before this call returns.
    ///
    /// With `onPicturesMissing`, a trial whose pictures can be neither read nor fetched is not shown. The position
    /// then stays where it was, so that another call tries again.
    void ShowNextStep(Component* host, Action onPicturesMissing = {});
    /// Releases all decoded pictures.
    void CleanupExercise();
    /// Ends what the exercise is loading, fetching or about to show.
    void StopRoutines();

    // Exercises for the developer scenes. Each becomes current, gets its explanations and is prepared for a start.
    template <class TStimulus>
    using SelectorFactory = std::function<SelectorPtr<TStimulus>()>;

    static ExercisePtr CreateDummy(StepList steps);
    static ExercisePtr CreateVisionTestDummy(
        const SelectorFactory<VisionTestStimulus>& selector, const Api::List<Api::VisionTestStepResponse>& records);
    static ExercisePtr CreateFadeLearningDummy(
        const SelectorFactory<FadeStimulus>& selector, const Api::List<Api::FadeStepResponse>& records);
    static ExercisePtr CreateFadeRetrievalDummy(
        const SelectorFactory<FadeStimulus>& selector, const Api::List<Api::FadeStepResponse>& records);
    static ExercisePtr CreatePatternCompletionDummy(const SelectorFactory<PatternCompletionStimulus>& selector,
        const Api::List<Api::PatternCompletionStepResponse>& records);
    static ExercisePtr CreatePatternSeparationLearningDummy(const SelectorFactory<PatternSeparationStimulus>& selector,
        const Api::List<Api::PatternSeparationStepResponse>& records);
    static ExercisePtr CreatePatternSeparationRetrievalDummy(const SelectorFactory<PatternSeparationStimulus>& selector,
        const Api::List<DummyPatternSeparationRetrievalApiModel>& records);
    static ExercisePtr CreateFaceNameLearningDummy(
        const SelectorFactory<FaceNameStimulus>& selector, const Api::List<Api::FaceNameStepResponse>& records);
    static ExercisePtr CreateFaceNameRetrievalDummy(
        const SelectorFactory<FaceNameStimulus>& selector, const Api::List<Api::FaceNameStepResponse>& records);
    static ExercisePtr CreateDigitSymbolDummy(
        const SelectorFactory<DigitSymbolStimulus>& selector, const Api::List<Api::DigitSymbolStepResponse>& records);

private:
    friend class ExerciseLoader;

    /// Keeps the exercise alive for the routine, and ends the routine when the exercise is replaced.
    void Start(Component* host, Routine routine);
    StepPtr StepAt(int index) const;
    bool IsSkipped(const StepPtr& step) const;
    Routine ShowNextStepRoutine(Component* host, Action onPicturesMissing);
    Routine UnloadLater(StepPtr step);

    int _assignmentId;
    Utilities::Randomizer _randomizer;
    ExerciseLoader _loader{*this};
    StepList _steps;
    std::vector<std::shared_ptr<IStimulusSet>> _stimulusSets;
    std::map<StepPtr, std::shared_ptr<IOperation>> _operationBeforeStep;
    std::vector<RoutineHandle> _routines;
    bool _isLoading = false;
    bool _isResuming = false;
    /// Set while the stored index lags behind, because the disk refused it.
    std::optional<int> _unsavedStepIndex;
};

}
