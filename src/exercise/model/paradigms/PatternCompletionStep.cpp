/*
 * Runs a pattern-completion trial, whose phase picks the event that shows it and the third object
 * it offers, while settings and download work the same way in both phases.
 */
#include "exercise/model/paradigms/PatternCompletionStep.h"

#include "exercise/model/events/ParadigmArgs.h"
#include "foundation/events/EventManager.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/paradigms/PatternCompletionStepsApi.h"

namespace Quorvane::Veltaro {

bool PatternCompletionStep::IsSameTypeAs(const IParadigmStep& other) const
{
    const auto* sibling = dynamic_cast<const PatternCompletionStep*>(&other);
    // The optional phases are compared as they are: two steps without a phase match, but one
    // without a phase does not match a retrieval step, although both are shown as retrieval.
    return sibling && sibling->Phase() == Phase();
}

void PatternCompletionStep::TriggerShow()
{
    const auto event = IsLearning() ? ParadigmEvents::PatternCompletionLearningStepRequested
                                    : ParadigmEvents::PatternCompletionRetrievalStepRequested;
    Broadcast(this, event, PatternCompletionRequestArgs(Shared(this)));
}

const ImageInfoPtr& PatternCompletionStep::ObjectC() const
{
    // Needs a current stimulus, which is dereferenced directly.
    return IsLearning() ? _stimulus->ObjectCLearning : _stimulus->ObjectCRetrieval;
}

auto PatternCompletionStep::GetModelYield() -> ModelYield
{
    return Api::Swagger::PatternCompletionStepsApi().ApiV1ParadigmsPatternCompletionStepsByIdGetYield(StepId());
}

void PatternCompletionStep::ApplySettings(const StimulusData<PatternCompletionStimulus>& data)
{
    data.TryOverrideSetting(_memorizationTime);
    data.TryOverrideSetting(_distractionTime);
    data.TryOverrideSetting(_question);
}

ImageList PatternCompletionStep::ImagesOf(const PatternCompletionStimulus& stimulus) const
{
    return {stimulus.FilledRoom, stimulus.EmptyRoom, stimulus.ObjectA, stimulus.ObjectB, ObjectC()};
}

}
