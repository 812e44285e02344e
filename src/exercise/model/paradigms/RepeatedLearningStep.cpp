/*
 * Passes the number of levels to the multi-level base class, and connects the step to its event
 * and its endpoint.
 */
#include "exercise/model/paradigms/RepeatedLearningStep.h"

#include "exercise/model/events/ParadigmArgs.h"
#include "foundation/events/EventManager.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/paradigms/RepeatedLearningStepsApi.h"

namespace Quorvane::Veltaro {

RepeatedLearningStep::RepeatedLearningStep(int levelCount)
    : BaseMultiLevelParadigmStep(levelCount)
{
}

RepeatedLearningStep::RepeatedLearningStep(const Api::RepeatedLearningStepResponse& apiModel, bool showSame)
    : BaseMultiLevelParadigmStep(apiModel, RepeatedLearningLevelCount, showSame)
{
}

void RepeatedLearningStep::TriggerShow()
{
    Broadcast(this, ParadigmEvents::RepeatedLearningStepRequested, RepeatedLearningRequestArgs(Shared(this)));
}

auto RepeatedLearningStep::GetModelYield() -> ModelYield
{
    return Api::Swagger::RepeatedLearningStepsApi().ApiV1ParadigmsRepeatedLearningStepsByIdGetYield(StepId());
}

}
