#pragma once

#include "exercise/shapematching/Shape.h"
#include "exercise/shapematching/matching/ItemMatchResults.h"

#include <unordered_set>

namespace Quorvane::ShapeMatching {

/// The comparison of a prepared drawing (A) with one prepared candidate (B).
class MatchResult {
public:
    MatchResult(std::shared_ptr<Shape> shapeA, std::shared_ptr<Shape> shapeB);

    const std::shared_ptr<Shape>& ShapeA() const { return _shapeA; }
    const std::shared_ptr<Shape>& ShapeB() const { return _shapeB; }
    const PointsOfInterestComparer& PointOfInterestComparisons() const { return _poiComparer; }

    void Calculate(const PointScoreSettings& pointSettings, const FinalScoreSettings& finalScoreSettings);
    /// The mean score of the paired nodes, less what leftover nodes and missing connections cost.
    void CalculateFinalScore(const FinalScoreSettings& settings);
    /// From 0 to 1. A calculated score outside that range is logged and clamped.
    float Score() const;
    /// Negative when this result is the better one.
    int CompareTo(const MatchResult& other) const;

private:
    float CalculateReduction(const FinalScoreSettings& settings);
    void CheckMatches(const FinalScoreSettings& settings, const PointsOfInterestMatchResult& match, bool baseIsShapeA);

    std::shared_ptr<Shape> _shapeA;
    std::shared_ptr<Shape> _shapeB;
    PointsOfInterestComparer _poiComparer;
    std::unordered_set<const LineStrip*> _allLines;
    std::unordered_set<const LineStrip*> _unMatchedLines;
    float _score = -1;
};

}
