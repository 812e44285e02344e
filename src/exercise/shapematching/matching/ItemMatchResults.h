#pragma once

#include "exercise/shapematching/PointOfInterest.h"
#include "exercise/shapematching/matching/PartsComparer.h"
#include "exercise/shapematching/matching/ScoreSettings.h"

namespace Quorvane::ShapeMatching {

/// Two edges, scored from 0 to 1 by their length, their direction and their course.
struct LineInfoMatchResult {
    const LineInfo* ItemShapeA;
    const LineInfo* ItemShapeB;
    float Score = 0;

    void CalculateScore(const LineScoreSettings& settings);
};

/// Two nodes, scored by their position, their number of edges and how well those pair. Surplus edges can make the
/// score negative.
struct PointsOfInterestMatchResult {
    PointOfInterest* ItemShapeA;
    PointOfInterest* ItemShapeB;
    float Score = 0;

    void CalculateScore(const PointScoreSettings& settings);
};

using LineInfosComparer = PartsComparer<const LineInfo, LineInfoMatchResult, LineScoreSettings>;
using PointsOfInterestComparer = PartsComparer<PointOfInterest, PointsOfInterestMatchResult, PointScoreSettings>;

}
