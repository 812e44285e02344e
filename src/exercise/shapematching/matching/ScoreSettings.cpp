/*
 * Turns the final score settings into text, which MatchResult logs beside an invalid score.
 */
#include "exercise/shapematching/matching/ScoreSettings.h"

#include "host/values/Format.h"

namespace Quorvane::ShapeMatching {

QString FinalScoreSettings::ToString() const
{
    // The placeholders are filled by position, so a new field needs its number in the text and its
    // argument at the same place in the list.
    return Format("---Class FinalScoreSettings---\n DoFinalScoreCalculation: {0} MaximumReduction: {1}"
                  " NotMatchedEndPointsWeight: {2} InBetweenPointsWeight: {3} NotMatchedPointsWeight: {4}"
                  " WrongConnectionWeight: {5} MaxInBetweenDetectionAngleThreshold: {6} MaxPointsInBetween: {7}"
                  " CloseNeighbourDistance: {8}",
        DoFinalScoreCalculation, MaximumReduction, NotMatchedEndPointsWeight, InBetweenPointsWeight,
        NotMatchedPointsWeight, WrongConnectionWeight, MaxInBetweenDetectionAngleThreshold, MaxPointsInBetween,
        CloseNeighbourDistance);
}

}
