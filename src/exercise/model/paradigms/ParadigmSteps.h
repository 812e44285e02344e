#pragma once

#include "exercise/model/paradigms/DigitSymbolStep.h"
#include "exercise/model/paradigms/FaceNameStep.h"
#include "exercise/model/paradigms/FadeSteps.h"
#include "exercise/model/paradigms/PatternCompletionStep.h"
#include "exercise/model/paradigms/PatternSeparationSteps.h"
#include "exercise/model/paradigms/RepeatedLearningStep.h"
#include "exercise/model/paradigms/VisionTestStep.h"
