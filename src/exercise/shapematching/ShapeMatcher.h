#pragma once

#include "exercise/shapematching/matching/MatchResult.h"

namespace Quorvane::ShapeMatching {

/// Scores a prepared drawing against prepared candidates. Its results last until the next match.
class ShapeMatcher {
public:
    ShapeMatching::PointScoreSettings PointScoreSettings;
    ShapeMatching::FinalScoreSettings FinalScoreSettings;

    /// One result for each candidate, in their order.
    const std::vector<MatchResult>& Match(
        const std::shared_ptr<Shape>& shapeA, const std::vector<std::shared_ptr<Shape>>& shapesToCompare);
    /// Null without a result. Leaves the results sorted, best first.
    const MatchResult* FindBestMatch(
        const std::shared_ptr<Shape>& shapeA, const std::vector<std::shared_ptr<Shape>>& shapesToCompare);
    const std::vector<MatchResult>& LastMatchResults() const { return _lastMatchResults; }

private:
    std::vector<MatchResult> _lastMatchResults;
};

}
