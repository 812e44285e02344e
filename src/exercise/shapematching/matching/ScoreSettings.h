/*
 * Holds the weights and limits that the matching works with, from single edges through nodes to
 * the finished score. The settings for edges are nested in those for nodes, while the final ones
 * stand alone.
 */
#pragma once

#include "foundation/values/EasingFunction.h"

#include <vector>

// Distances are fractions of the drawing's size, angles are degrees.
namespace Quorvane::ShapeMatching {

struct BaseAngleToDistance {
    float ScoreWeight = 0.5f;
    float MaxAngleDifference = 45;
    EasingFunction::Ease AngleFalloffFunction = EasingFunction::Ease::EaseInOutQuad;
};

/// Compares the directions from two edges' starts to the places that lie `PathDistance` along them.
struct AngleToDistance : BaseAngleToDistance {
    // Only the weight is passed on; the angle limit and the falloff keep the defaults of the base.
    AngleToDistance(float pathDistance, float scoreWeight)
        : BaseAngleToDistance{.ScoreWeight = scoreWeight}
        , PathDistance(pathDistance)
    {
    }

    float PathDistance;
};

struct LineScoreSettings {
    float LineLengthWeight = 0.5f;
    float LineLengthFalloffDistance = 0.5f;
    EasingFunction::Ease LineLengthFalloffFunction = EasingFunction::Ease::EaseInOutQuad;
    BaseAngleToDistance AngleToLineEndCheck;
    // The path distance comes first, then the weight: {0.3f, 0.2f} looks 0.3 along the edge and
    // weighs 0.2.
    std::vector<AngleToDistance> DistantAngleCheks{{0.1f, 0.1f}, {0.3f, 0.2f}, {0.5f, 0.2f}};
};

struct PointScoreSettings {
    float PositionScoreWeight = 0.333f;
    float LineCountScoreWeight = 0.333f;
    float LineMatchScoreWeight = 0.333f;
    float PointOfInterestDistanceFalloff = 0.5f;
    EasingFunction::Ease DistanceFalloffFunction = EasingFunction::Ease::EaseInOutQuad;
    ShapeMatching::LineScoreSettings LineScoreSettings;
};

// The four weights are divided by their sum, so only their ratio matters: doubling all of them
// changes nothing. MaximumReduction then scales the result.
struct FinalScoreSettings {
    bool DoFinalScoreCalculation = true;
    float MaximumReduction = 1;
    float NotMatchedEndPointsWeight = 0.1f;
    float InBetweenPointsWeight = 0.1f;
    float NotMatchedPointsWeight = 0.4f;
    float WrongConnectionWeight = 0.4f;
    float MaxInBetweenDetectionAngleThreshold = 22;
    int MaxPointsInBetween = 3;
    // Applies to the first step of the search for a connection and is halved for each further one.
    float CloseNeighbourDistance = 0.3f;

    QString ToString() const;
};

}
