#pragma once

#include "exercise/model/steps/IStep.h"
#include "rest/records/shared/Enums.h"

/// The trials to practise with, each with its stimuli. Their selectors draw from the current exercise's generator.
namespace Quorvane::Veltaro::TrainingSteps {

StepList VisionTest();
/// One scene inside and one outside, in either order.
StepList FadeLearning();
StepList PatternSeparation(Api::Enums::Level level);
StepList RepeatedLearning();
StepList PatternCompletion();
StepList DigitSymbol();

}
