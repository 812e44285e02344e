#include "exercise/shapematching/matching/ItemMatchResults.h"

#include "exercise/shapematching/geometry/Geometry.h"

namespace Quorvane::ShapeMatching {
namespace {

/// 1 without a difference, 0 from `limit` on.
float Falloff(EasingFunction::Ease curve, float difference, float limit)
{
    return EasingFunction::GetEasingFunction(curve)(1, 0, Mathf::Clamp01(std::abs(difference) / limit));
}

float GetScoreForAngle(float deltaAngle, const BaseAngleToDistance& settings, float totalScoreWeights)
{
    return Falloff(settings.AngleFalloffFunction, deltaAngle, settings.MaxAngleDifference) * settings.ScoreWeight
        / totalScoreWeights;
}

float AngleAt(const LineInfo& edge, float pathDistance)
{
    return edge.GetAngleToPathPosition(pathDistance / edge.Line()->TotalLength());
}

}

void LineInfoMatchResult::CalculateScore(const LineScoreSettings& settings)
{
    const LineInfo &a = *ItemShapeA, &b = *ItemShapeB;
    float courseWeights = 0;
    for (const AngleToDistance& check : settings.DistantAngleCheks)
        courseWeights += check.ScoreWeight;
    const float weights = settings.LineLengthWeight + settings.AngleToLineEndCheck.ScoreWeight + courseWeights;

    const float length = Falloff(settings.LineLengthFalloffFunction, a.DistanceToOtherEnd() - b.DistanceToOtherEnd(),
        settings.LineLengthFalloffDistance);
    float score = length * settings.LineLengthWeight / weights;
    score +=
        GetScoreForAngle(DeltaAngle(b.AngleToOtherEnd(), a.AngleToOtherEnd()), settings.AngleToLineEndCheck, weights);
    for (const AngleToDistance& check : settings.DistantAngleCheks)
        score += GetScoreForAngle(
            DeltaAngle(AngleAt(a, check.PathDistance), AngleAt(b, check.PathDistance)), check, weights);
    Score = FiniteOrZero(score);
}

void PointsOfInterestMatchResult::CalculateScore(const PointScoreSettings& settings)
{
    const float position = Falloff(settings.DistanceFalloffFunction,
        Vector2::Distance(ItemShapeA->Position(), ItemShapeB->Position()), settings.PointOfInterestDistanceFalloff);

    LineInfosComparer edges(ItemShapeA->LineInfos(), ItemShapeB->LineInfos());
    edges.Match(settings.LineScoreSettings);
    const auto paired = std::ssize(edges.Matches());
    const auto surplus = std::ranges::count_if(
        edges.NotMatched(), [](const LineInfo* edge) { return !edge->IsVeryShort() && !edge->PossibleDuplicate(); });
    const float lineCount = static_cast<float>(paired - surplus) / (paired + surplus);

    const float weights = settings.PositionScoreWeight + settings.LineMatchScoreWeight + settings.LineCountScoreWeight;
    Score = FiniteOrZero(position * settings.PositionScoreWeight / weights
        + lineCount * settings.LineCountScoreWeight / weights
        + edges.GetAverageScoreOfMatches() * settings.LineMatchScoreWeight / weights);
}

}
