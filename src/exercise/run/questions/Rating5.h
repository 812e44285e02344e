#pragma once

#include "rest/records/shared/Enums.h"

namespace Quorvane::Veltaro {

VELTARO_ENUM(Rating5, VeryGood, Good, Average, Bad, VeryBad)
VELTARO_ENUM(ProblemEvaluationChoices, None = -1, NotEnoughTime, SmallScreen, DarkScreen, NoGlasses, Typo, Other)

/// Between the order in which the app offers its answers and the backend's enumerations.
/// A value that its enumeration does not list raises ArgumentOutOfRangeException.
namespace Rating5Extensions {

Api::Enums::Rating ToConcentrationLevel(Rating5 self);
Api::Enums::Rating ToSelfAssessment(Rating5 self);
/// Of a concentration level or a self-assessment.
Rating5 ToRating5(Api::Enums::Rating self);
Api::Enums::VisionProblem ToSubjectEvaluationProblemEnum(ProblemEvaluationChoices self);

}

}
