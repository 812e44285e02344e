/*
 * Connects the two fade steps to the rest of the program: each announces itself with its own event
 * and fetches its record from its own endpoint.
 */
#include "exercise/model/paradigms/FadeSteps.h"

#include "exercise/model/events/ParadigmArgs.h"
#include "foundation/events/EventManager.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/paradigms/FadeLearningStepsApi.h"
#include "rest/endpoints/paradigms/FadeRetrievalStepsApi.h"

namespace Quorvane::Veltaro {

FadeLearningStep::FadeLearningStep(const Api::FadeStepResponse& apiModel)
    : BaseParadigmStep(apiModel)
{
    // Runs after the base constructor and so replaces the 5 seconds set in IParadigmStep; a
    // default-built step does not pass through here.
    _answerTime.Value = TimeSpan(0, 0, 4);
}

void FadeLearningStep::TriggerShow()
{
    Broadcast(this, ParadigmEvents::FadeLearningStepRequested, FadeLearningRequestArgs(Shared(this)));
}

auto FadeLearningStep::GetModelYield() -> ModelYield
{
    return Api::Swagger::FadeLearningStepsApi().ApiV1ParadigmsFadeLearningStepsByIdGetYield(StepId());
}

void FadeRetrievalStep::TriggerShow()
{
    Broadcast(this, ParadigmEvents::FadeRetrievalStepRequested, FadeRetrievalRequestArgs(Shared(this)));
}

// Both steps share the record type FadeStepResponse, but not the endpoint it comes from.
auto FadeRetrievalStep::GetModelYield() -> ModelYield
{
    return Api::Swagger::FadeRetrievalStepsApi().ApiV1ParadigmsFadeRetrievalStepsByIdGetYield(StepId());
}

}
