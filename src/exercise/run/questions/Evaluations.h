#pragma once

#include "exercise/model/events/StepArgs.h"

/// The closing questions of an assignment. Each hands its step the summary of the answers, and completes it.
namespace Quorvane::Veltaro::Evaluations {

void AskForSelfEvaluation(const SelfEvaluationStepArgs& args);
/// After a vision test. The participant may choose to repeat the test instead, which then starts at its first step;
/// what they said about the first run goes with the summary of the repeat.
void AskForProblems(const ProblemEvaluationStepArgs& args);

}
