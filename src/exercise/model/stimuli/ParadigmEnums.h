/*
 * Names the paradigms and the questions and answers they use, as enums made by one macro.
 */
#pragma once

#include "host/core/Enum.h"

namespace Quorvane::Veltaro {

/* Counting on from -1, VisionTest is 0 and RepeatedLearning is 9, so a name inserted in between
   shifts the numbers after it. */
VELTARO_ENUM(ParadigmType, Undefined = -1, VisionTest, FadeLearning, FadeRetrieval, PatternSeparationLevel1,
    PatternSeparationLevel2, PatternSeparationRetrieval, PatternCompletion, DigitSymbol, FaceName, RepeatedLearning)

VELTARO_ENUM(FadeLearningAnswer, Inside, Outside)
VELTARO_ENUM(PatternCompletionQuestion, ObjectA, ObjectB)
VELTARO_ENUM(PatternCompletionAnswer, ObjectA, ObjectB, ObjectC)
VELTARO_ENUM(RetrievalHasSeenAnswer, Yes, No, Unsure)
VELTARO_ENUM(RetrievalCertainty, VeryUnsure, Unsure, Indecisive, PrettySure, AbsolutelySure)
VELTARO_ENUM(FaceNameAnswer, NameA, NameB)

}
