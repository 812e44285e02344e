/*
 * Scores how well a drawing matches a candidate by pairing the nodes of both shapes and then
 * charging for what the pairs leave open. Calculate has the comparer pair the nodes, and
 * CalculateFinalScore takes the mean pair score and subtracts a reduction. For that, CheckMatches
 * follows the edges of each pair from both sides, and IsConnected looks for the same connection in
 * the other shape. The search flags the nodes it passed on the shapes themselves, so the flags are
 * cleared before it and counted after it.
 */
#include "exercise/shapematching/matching/MatchResult.h"

#include "exercise/shapematching/geometry/Geometry.h"
#include "foundation/logging/Log.h"

namespace Quorvane::ShapeMatching {
namespace {

// Stays the same through a whole search: the direction is not measured anew at the nodes on the
// way.
struct Heading {
    const PointOfInterest* target;
    float direction;
    float angleThreshold;
};

/// Whether edges lead from `start` to the target without passing a junction. Flags the nodes on the way found.
bool IsConnected(const PointOfInterest& start, const Heading& heading, float closeDistance, int maxIterations,
    const LineStrip* lineToIgnore)
{
    // With 3, at most three nodes can lie between the start and the target: the call for the third
    // gets 0 and looks no further than its own neighbours.
    const int remaining = maxIterations - 1;
    for (const LineInfo* edge :
        start.GetLinesToDirection(heading.direction, heading.angleThreshold, closeDistance, true, true)) {
        PointOfInterest* next = edge->PointOnOtherSide();
        // Leaving out the edge just walked keeps the search from turning back.
        if (edge->Line() == lineToIgnore || !next)
            continue;
        if (next == heading.target)
            return true;
        if (remaining < 0)
            return false;
        // The reach halves with each node passed: 0.3, 0.15, 0.075.
        if (next->GetLineCount(false, false) <= 2
            && IsConnected(*next, heading, closeDistance * 0.5f, remaining, edge->Line())) {
            // Set only after the target was reached, so nodes on a dead end stay unflagged.
            next->SetIsInBetweenPoint(true);
            return true;
        }
    }
    return false;
}

}

// The comparer keeps bare pointers to the nodes. It is built from the members, which share
// ownership of the shapes and must stay declared before it.
MatchResult::MatchResult(std::shared_ptr<Shape> shapeA, std::shared_ptr<Shape> shapeB)
    : _shapeA(std::move(shapeA))
    , _shapeB(std::move(shapeB))
    , _poiComparer(_shapeA->PointsOfInterest(), _shapeB->PointsOfInterest())
{
}

void MatchResult::Calculate(const PointScoreSettings& pointSettings, const FinalScoreSettings& finalScoreSettings)
{
    _poiComparer.Match(pointSettings);
    CalculateFinalScore(finalScoreSettings);
}

void MatchResult::CalculateFinalScore(const FinalScoreSettings& settings)
{
    // A reference symbol is matched many times, and its score must not depend on earlier drawings.
    for (const auto& shape : {_shapeA, _shapeB}) {
        for (const auto& node : shape->PointsOfInterest())
            node->SetIsInBetweenPoint(false);
    }

    float score = _poiComparer.GetAverageScoreOfMatches();
    if (settings.DoFinalScoreCalculation)
        score -= CalculateReduction(settings) * settings.MaximumReduction;
    // Without any counted line the reduction divides 0 by 0, and the NaN would spread to the whole
    // score.
    _score = FiniteOrZero(score);

    if (_score < 0 || _score > 1) {
        Log::ErrorFormat(this, "Invalid score calculated: {0}", _score);
        Log::ErrorFormat(this, "Current Settings: {0}", settings);
    }
}

float MatchResult::CalculateReduction(const FinalScoreSettings& settings)
{
    _allLines.clear();
    _unMatchedLines.clear();
    for (const PointsOfInterestMatchResult& match : _poiComparer.Matches()) {
        CheckMatches(settings, match, true);
        CheckMatches(settings, match, false);
    }

    const auto& leftovers = _poiComparer.NotMatched();
    // A pair counts as one node here, and so does each leftover of either shape.
    const float total = _poiComparer.Matches().size() + leftovers.size();
    const float inBetween = std::ranges::count_if(leftovers, &PointOfInterest::IsInBetweenPoint);
    const float ends = std::ranges::count_if(leftovers, [](auto node) { return node->GetLineCount(false, false) < 2; });
    const float others = leftovers.size() - inBetween - ends;
    const float weights = settings.NotMatchedEndPointsWeight + settings.InBetweenPointsWeight
        + settings.NotMatchedPointsWeight + settings.WrongConnectionWeight;

    // With the default weights, which add up to 1, two other leftovers and one end among 10 nodes
    // cost 0.08 + 0.01, and one unmatched line of 10 costs 0.04, so 0.13 in all.
    return others * settings.NotMatchedPointsWeight / total / weights
        + settings.InBetweenPointsWeight * inBetween / total / weights
        + settings.NotMatchedEndPointsWeight * ends / total / weights
        + settings.WrongConnectionWeight * _unMatchedLines.size() / _allLines.size() / weights;
}

void MatchResult::CheckMatches(
    const FinalScoreSettings& settings, const PointsOfInterestMatchResult& match, bool baseIsShapeA)
{
    const PointOfInterest& base = *(baseIsShapeA ? match.ItemShapeA : match.ItemShapeB);
    const PointOfInterest& partner = *(baseIsShapeA ? match.ItemShapeB : match.ItemShapeA);
    for (const auto& edge : base.LineInfos()) {
        if (edge->IsVeryShort())
            continue;
        // Both collections are sets, so a line that is met again from its other end still counts
        // once.
        _allLines.insert(edge->Line());
        const PointOfInterest* neighbour = edge->PointOnOtherSide();
        const auto* otherMatch = baseIsShapeA ? _poiComparer.GetByItemA(neighbour) : _poiComparer.GetByItemB(neighbour);
        // A neighbour without a partner is charged as a leftover node, not as a wrong connection.
        if (!otherMatch)
            continue;

        const PointOfInterest* target = baseIsShapeA ? otherMatch->ItemShapeB : otherMatch->ItemShapeA;
        const Heading heading{target, LineStrip::GetAngleBetween(partner.Position(), target->Position()),
            settings.MaxInBetweenDetectionAngleThreshold};
        if (!IsConnected(partner, heading, settings.CloseNeighbourDistance, settings.MaxPointsInBetween, nullptr))
            _unMatchedLines.insert(edge->Line());
    }
}

float MatchResult::Score() const
{
    // The score starts at -1, so asking before Calculate logs this and returns 0.
    if (_score < 0 || _score > 1)
        Log::ErrorFormat(this, "Score might not have been initialized! - Value: {0}", _score);
    return Mathf::Clamp01(_score);
}

int MatchResult::CompareTo(const MatchResult& other) const
{
    const float own = Score(), others = other.Score();
    // For 0.9 against 0.7 this is 0 - 1 = -1, so sorting in ascending order puts the best result
    // first.
    return (own < others) - (own > others);
}

}
