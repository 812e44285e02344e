#pragma once

#include <vector>

// Distances are fractions of the drawing's size, angles are degrees.
namespace Quorvane::ShapeMatching {

struct DrawingPostProcessingSettings {
    bool IsNormalizationEnabled = true;
    bool IsSelfMergingEnabled = true;
    float SelfMergeMaxDistance = 0.1f;
    bool IsMergingEnabled = true;
    float MergeMaxDistance = 0.1f;
    bool IsRelaxingEnabled = true;
    float RelaxAnchorDistance = 0.0667f;
    float RelaxStrength = 0.6667f;
    bool IsRemovePointsEnabled = true;
    float AngleThreshold = 3;
};

struct ShapePreparationSettings {
    bool IsPointReorderingEnabled = true;
    bool IsCrossingSplittingEnabled = true;
    bool IsCornerSplittingEnabled = true;
    float CornerDetectionAngle = 45;
    float CornerAngleSmoothFalloffDistance = 0.1f;
    float MaxNextPointCheckDistance = 0.1f;
    bool IsTouchingPointSplittingEnabled = true;
    float MaxTouchingPointDistance = 0.1f;
};

struct PointOfInterestDetectionSettings {
    float Radius = 0.1f;
    bool DetectSiblingLinesEnabled = true;
    std::vector<float> SiblingLineCheckDistances{0.1f, 0.3f};
    float SiblingLinesDetectionAngleThreshold = 6;
};

}
