/*
 * Builds exercises from given records or steps, without an assignment from the backend. The public
 * factories differ in step and stimulus type and lead to MakeDummy, which makes the exercise
 * current, fills in the steps, adds the explanations and sets the position to the start. The
 * returned exercise is ready for ShowNextStep.
 */
#include "exercise/model/ExerciseDefinition.h"
#include "exercise/model/training/ParadigmTrainingFactory.h"

namespace Quorvane::Veltaro {

namespace {

/// `makeSteps` runs when the exercise is current, since selectors draw from its generator.
ExercisePtr MakeDummy(const std::function<StepList()>& makeSteps)
{
    // No assignment stands behind it, so it gets the id -1, and its generator is not seeded by
    // ExerciseRandom::Seed.
    const auto exercise = std::make_shared<ExerciseDefinition>(-1, Randomizer());
    // Has to come before makeSteps: ExerciseRandom::Generator raises an exception while no
    // exercise is current.
    ExerciseDefinition::SetCurrent(exercise);
    exercise->Steps() = makeSteps();
    // The explanations go in among steps that already exist, and the index is set once the list is
    // complete.
    ParadigmTrainingFactory::InsertExplanationSteps(*exercise);
    exercise->PrepareForStart();
    return exercise;
}

// TStep needs a constructor that takes one record, and its TrySetSelector has to accept what
// makeSelector returns. The references captured below stay valid because MakeDummy runs the
// function before it returns.
template <class TStep>
ExercisePtr MakeParadigmDummy(const auto& makeSelector, const auto& records)
{
    return MakeDummy([&] {
        const auto selector = makeSelector();
        // One selector serves the whole exercise and is initialized before the first step gets it.
        selector->Initialize(0);
        StepList steps;
        for (const auto& record : records) {
            // A step that refuses the selector is left out, so three records of which one is
            // refused give two steps before the explanations are added.
            if (const auto step = std::make_shared<TStep>(record); step->TrySetSelector(selector))
                steps.push_back(step);
        }
        return steps;
    });
}

}

ExercisePtr ExerciseDefinition::CreateDummy(StepList steps)
{
    // The list is moved out, which is right because MakeDummy calls the function once.
    return MakeDummy([&] { return std::move(steps); });
}

ExercisePtr ExerciseDefinition::CreateVisionTestDummy(
    const SelectorFactory<VisionTestStimulus>& selector, const Api::List<Api::VisionTestStepResponse>& records)
{
    return MakeParadigmDummy<VisionTestStep>(selector, records);
}

ExercisePtr ExerciseDefinition::CreateFadeLearningDummy(
    const SelectorFactory<FadeStimulus>& selector, const Api::List<Api::FadeStepResponse>& records)
{
    return MakeParadigmDummy<FadeLearningStep>(selector, records);
}

ExercisePtr ExerciseDefinition::CreateFadeRetrievalDummy(
    const SelectorFactory<FadeStimulus>& selector, const Api::List<Api::FadeStepResponse>& records)
{
    return MakeParadigmDummy<FadeRetrievalStep>(selector, records);
}

ExercisePtr ExerciseDefinition::CreatePatternCompletionDummy(const SelectorFactory<PatternCompletionStimulus>& selector,
    const Api::List<Api::PatternCompletionStepResponse>& records)
{
    return MakeParadigmDummy<PatternCompletionStep>(selector, records);
}

ExercisePtr ExerciseDefinition::CreatePatternSeparationLearningDummy(
    const SelectorFactory<PatternSeparationStimulus>& selector,
    const Api::List<Api::PatternSeparationStepResponse>& records)
{
    return MakeParadigmDummy<PatternSeparationLearningStep>(selector, records);
}

// Takes a record type of its own, unlike the learning phase, which is built from the backend's
// step response.
ExercisePtr ExerciseDefinition::CreatePatternSeparationRetrievalDummy(
    const SelectorFactory<PatternSeparationStimulus>& selector,
    const Api::List<DummyPatternSeparationRetrievalApiModel>& records)
{
    return MakeParadigmDummy<PatternSeparationRetrievalStep>(selector, records);
}

// Serves the retrieval phase too, as both phases use the same step type.
ExercisePtr ExerciseDefinition::CreateFaceNameLearningDummy(
    const SelectorFactory<FaceNameStimulus>& selector, const Api::List<Api::FaceNameStepResponse>& records)
{
    return MakeParadigmDummy<FaceNameStep>(selector, records);
}

ExercisePtr ExerciseDefinition::CreateFaceNameRetrievalDummy(
    const SelectorFactory<FaceNameStimulus>& selector, const Api::List<Api::FaceNameStepResponse>& records)
{
    // The records tell the phase.
    return CreateFaceNameLearningDummy(selector, records);
}

ExercisePtr ExerciseDefinition::CreateDigitSymbolDummy(
    const SelectorFactory<DigitSymbolStimulus>& selector, const Api::List<Api::DigitSymbolStepResponse>& records)
{
    return MakeParadigmDummy<DigitSymbolStep>(selector, records);
}

}
