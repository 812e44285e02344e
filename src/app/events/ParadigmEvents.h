#pragma once

#include "foundation/events/BaseArgs.h"

namespace Quorvane::Veltaro {

/// A paradigm step announces itself as requested, and its screen reports it as answered.
VELTARO_ENUM(ParadigmEvents, VisionTestStepRequested, VisionTestStepAnswered, PatternSeparationLearningStepRequested,
    PatternSeparationLearningStepAnswered, PatternSeparationRetrievalStepRequested,
    PatternSeparationRetrievalStepAnswered, PatternCompletionLearningStepRequested,
    PatternCompletionLearningStepAnswered, PatternCompletionRetrievalStepRequested,
    PatternCompletionRetrievalStepAnswered, FadeLearningStepRequested, FadeLearningStepAnswered,
    FadeRetrievalStepRequested, FadeRetrievalStepAnswered, DigitSymbolLearningStepRequested,
    DigitSymbolLearningStepAnswered, DigitSymbolRetrievalStepRequested, DigitSymbolRetrievalStepAnswered,
    FaceNameLearningStepRequested, FaceNameLearningStepAnswered, FaceNameRetrievalStepRequested,
    FaceNameRetrievalStepAnswered, RepeatedLearningStepRequested, RepeatedLearningStepAnswered)

}
