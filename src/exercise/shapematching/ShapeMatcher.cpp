#include "exercise/shapematching/ShapeMatcher.h"

#include "host/core/HostLog.h"

namespace Quorvane::ShapeMatching {

const std::vector<MatchResult>& ShapeMatcher::Match(
    const std::shared_ptr<Shape>& shapeA, const std::vector<std::shared_ptr<Shape>>& shapesToCompare)
{
    _lastMatchResults.clear();
    if (!shapeA || shapesToCompare.empty() || std::ranges::count(shapesToCompare, nullptr) > 0) {
        HostLog::Error("not enough shapes to compare! Aborting Match.");
        return _lastMatchResults;
    }
    for (const auto& shapeB : shapesToCompare)
        _lastMatchResults.emplace_back(shapeA, shapeB).Calculate(PointScoreSettings, FinalScoreSettings);
    return _lastMatchResults;
}

const MatchResult* ShapeMatcher::FindBestMatch(
    const std::shared_ptr<Shape>& shapeA, const std::vector<std::shared_ptr<Shape>>& shapesToCompare)
{
    Match(shapeA, shapesToCompare);
    std::ranges::stable_sort(_lastMatchResults, [](const auto& a, const auto& b) { return a.CompareTo(b) < 0; });
    return _lastMatchResults.empty() ? nullptr : &_lastMatchResults.front();
}

}
