/*
 * Announces the two closing questions as events that carry the asking step. The self-evaluation
 * also fixes its own place and id when it is made, and refuses later changes.
 */
#include "exercise/model/steps/EvaluationSteps.h"

#include "exercise/model/events/StepArgs.h"
#include "foundation/events/EventManager.h"

#include <limits>

namespace Quorvane::Veltaro {

SelfEvaluationStep::SelfEvaluationStep()
{
    // Qualified, because this class's own setters throw. The largest float sorts the step behind
    // any smaller order.
    IStep::SetOrder(std::numeric_limits<float>::max());
    IStep::SetStepId(Api::SaveSessionSummaryRequest::SessionSummaryFakeStepId);
}

void SelfEvaluationStep::SetOrder(float)
{
    throw NotImplementedException("The self-evaluation always comes last.");
}

void SelfEvaluationStep::SetStepId(int)
{
    throw NotImplementedException("The self-evaluation has a fixed id.");
}

// An empty value raises too, so clearing the time-out is no exception.
void SelfEvaluationStep::SetTimeOutOverride(std::optional<TimeSpan>)
{
    throw NotImplementedException("The self-evaluation has no time-out.");
}

void SelfEvaluationStep::TriggerShow()
{
    Broadcast(this, ExerciseEvents::SelfEvaluationAsked, SelfEvaluationStepArgs(Shared(this)));
}

void ProblemEvaluationStep::TriggerShow()
{
    Broadcast(this, ExerciseEvents::ProblemEvaluationAsked, ProblemEvaluationStepArgs(Shared(this)));
}

}
