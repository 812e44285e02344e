/*
 * Defines the two typed getters here, where the step classes that their dynamic cast needs are
 * complete.
 */
#include "exercise/model/events/StepArgs.h"

#include "exercise/model/steps/EvaluationSteps.h"

namespace Quorvane::Veltaro {

std::shared_ptr<SelfEvaluationStep> SelfEvaluationStepArgs::SelfEvaluationStep() const
{
    return StepAs<Veltaro::SelfEvaluationStep>();
}

std::shared_ptr<ProblemEvaluationStep> ProblemEvaluationStepArgs::ProblemEvaluationStep() const
{
    return StepAs<Veltaro::ProblemEvaluationStep>();
}

}
