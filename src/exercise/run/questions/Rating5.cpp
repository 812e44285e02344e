/*
 * Converts the app's ratings and problem choices to the backend's enumerations, and ratings back
 * again. Ratings are converted by arithmetic, problems by name, and both refuse an undefined value
 * by throwing.
 */
#include "exercise/run/questions/Rating5.h"

#include "host/core/Exception.h"

namespace Quorvane::Veltaro::Rating5Extensions {

namespace {

using Api::Enums::Rating;
using Api::Enums::VisionProblem;

[[noreturn]] void Refuse(NamedEnum auto self)
{
    throw ArgumentOutOfRangeException("self is out of range: " + EnumName(self));
}

/// The backend counts from the worst, and the app from the best.
template <class To>
To Mirror(NamedEnum auto self)
{
    const int value = static_cast<int>(self);
    // Only the source value is checked. The cast below relies on the target counting over the same
    // range.
    if (!DescribeEnum(self).IsDefined(value))
        Refuse(self);
    // VeryBad is 4, so Good (1) becomes 4 - 1 = 3, and 3 becomes 1 again. The subtraction is its
    // own inverse, which lets one template serve both directions.
    return static_cast<To>(static_cast<int>(Rating5::VeryBad) - value);
}

}

Rating ToConcentrationLevel(Rating5 self)
{
    return Mirror<Rating>(self);
}

Rating ToSelfAssessment(Rating5 self)
{
    return Mirror<Rating>(self);
}

Rating5 ToRating5(Rating self)
{
    return Mirror<Rating5>(self);
}

VisionProblem ToSubjectEvaluationProblemEnum(ProblemEvaluationChoices self)
{
    using enum ProblemEvaluationChoices;
    switch (self) {
    case None:
        return VisionProblem::None;
    case NotEnoughTime:
        return VisionProblem::NotEnoughTime;
    case SmallScreen:
        return VisionProblem::SmallScreen;
    case DarkScreen:
        return VisionProblem::DarkScreen;
    case NoGlasses:
        return VisionProblem::NoClasses;
    case Typo:
        return VisionProblem::Typo;
    case Other:
        return VisionProblem::Other;
    }
    // Reached only by a number that was cast to the enumeration without being one of its members.
    Refuse(self);
}

}
