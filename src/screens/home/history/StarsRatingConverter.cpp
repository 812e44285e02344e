/*
 * Turns a score into stars by counting how many of its paradigm's three limits it passes.
 */
#include "screens/home/history/StarsRatingConverter.h"

#include "foundation/logging/LogExtensions.h"

namespace Quorvane::Veltaro::StarsRatingConverter {
namespace {

// The limits must ascend. The first is inclusive and the others are not: with 0.33, 0.66 and 0.75,
// a score of 0.33 or 0.66 earns one star and 0.7 earns two.
int Stars(double score, double leastForOne, double mostForOne, double mostForTwo)
{
    return (score >= leastForOne) + (score > mostForOne) + (score > mostForTwo);
}

}

std::optional<int> GetNumberOfStars(Api::Enums::ScoredParadigm paradigm, double score)
{
    using enum Api::Enums::ScoredParadigm;
    switch (paradigm) {
    case None:
        return std::nullopt;
    case InsideOutsideRetrieval:
        return Stars(score, 0, 0.5, 1);
    case PatternCompletionLearning:
    case PatternCompletionRetrieval:
        return Stars(score, 0.33, 0.66, 0.75);
    case PatternSeparation:
        return Stars(score, 0, 0.25, 0.6);
    default:
        LogErrorFormat("StarsRatingConverter", "The viewed paradigm has no stars conversion defined. ({0})", paradigm);
        return std::nullopt;
    }
}

}
