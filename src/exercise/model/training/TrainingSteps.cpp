/*
 * Builds the practice steps of each exercise kind from the stimuli that TrainingStimuli makes. The
 * stimuli are wrapped in a set, the set in a selector, and the selector is handed to a step
 * together with an empty response record. Ids that a real assignment would bring are filled with
 * None or small negative numbers.
 */
#include "exercise/model/training/TrainingSteps.h"

#include "exercise/model/paradigms/ParadigmSteps.h"
#include "exercise/model/selectors/DefaultStimulusSelector.h"
#include "exercise/model/selectors/DigitSymbolStimulusSelector.h"
#include "exercise/model/training/TrainingStimuli.h"
#include "host/values/Random.h"

namespace Quorvane::Veltaro::TrainingSteps {
namespace {

/// In place of an id, an order or a context.
constexpr int None = -1;

template <class T>
SetPtr<T> NewSet(const StimulusList<T>& stimuli, int id = None)
{
    return std::make_shared<StimuliSet<T>>(id, None, stimuli);
}

template <class T>
SelectorPtr<T> NewSelector(SetPtr<T> set, int id = None)
{
    return std::make_shared<DefaultStimulusSelector<T>>(id, std::move(set), true, true);
}

template <class TStep>
StepPtr NewStep(const auto& selector, const auto&... arguments)
{
    // The selector is initialized before the step takes it; the remaining arguments go to the
    // step's constructor in the order given.
    selector->Initialize(None);
    const auto step = std::make_shared<TStep>(arguments...);
    step->SetStepId(None);
    step->TrySetSelector(selector);
    return step;
}

template <class TRecord>
TRecord NewRecord()
{
    // Callers chain what their kind adds, such as a level, run or phase, onto the record returned
    // here.
    return TRecord().SetId(None).SetAssignmentId(None).SetStimuliSetId(None).SetOrder(None);
}

}

StepList VisionTest()
{
    // One draw settles both picture and answer: 0 to 5 cover three pictures, each changed or
    // unchanged. A 4 gives picture 3 changed, a 5 gives picture 3 twice.
    const int candidate = Random::IntRange(0, 6);
    const bool isSame = candidate % 2 == 1;
    const auto set = NewSet<VisionTestStimulus>({TrainingStimuli::VisionTest(1 + candidate / 2, isSame)});
    return {NewStep<VisionTestStep>(NewSelector(set), Api::VisionTestStepResponse(), isSame)};
}

StepList FadeLearning()
{
    auto first = NewSet(TrainingStimuli::Fade(FadeLearningAnswer::Inside), -1);
    auto second = NewSet(TrainingStimuli::Fade(FadeLearningAnswer::Outside), -2);
    if (Random::IntRange(0, 2) == 1)
        std::swap(first, second);
    // The swap moves the sets only, so the selector ids stay -1 and then -2 whichever scene comes
    // first.
    return {NewStep<FadeLearningStep>(NewSelector(first, -1), Api::FadeStepResponse()),
        NewStep<FadeLearningStep>(NewSelector(second, -2), Api::FadeStepResponse())};
}

StepList PatternSeparation(Api::Enums::Level level)
{
    return {NewStep<PatternSeparationLearningStep>(NewSelector(NewSet(TrainingStimuli::PatternSeparation(level))),
        NewRecord<Api::PatternSeparationStepResponse>().SetLevel(level))};
}

StepList RepeatedLearning()
{
    return {NewStep<RepeatedLearningStep>(NewSelector(NewSet(TrainingStimuli::RepeatedLearning())),
        NewRecord<Api::RepeatedLearningStepResponse>().SetRun(Api::Enums::Run::Run1))};
}

StepList PatternCompletion()
{
    const auto set = NewSet(TrainingStimuli::PatternCompletion());
    const auto selector = NewSelector(set);
    // The set stays in a local because its count is still needed after the selector has been built
    // on it.
    selector->AddSettings(std::make_shared<PatternCompletionQuestionSettingOverwrite>(0.5f, set->Count()));
    return {NewStep<PatternCompletionStep>(
        selector, NewRecord<Api::PatternCompletionStepResponse>().SetPhase(Api::Enums::Phase::Learning))};
}

StepList DigitSymbol()
{
    const auto selector =
        std::make_shared<DigitSymbolStimulusSelector>(None, NewSet(TrainingStimuli::DigitSymbol()), true, false);
    // Practice gets an answer time of 20 seconds, whatever the stimuli say.
    selector->AddSettings(std::make_shared<AnswerTimeOverwrite>(TimeSpan(0, 0, 20)));
    return {NewStep<DigitSymbolStep>(selector, Api::DigitSymbolStepResponse().SetPhase(Api::Enums::Phase::Learning))};
}

}
