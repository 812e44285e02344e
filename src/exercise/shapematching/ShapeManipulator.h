#pragma once

#include "exercise/shapematching/PreparationSettings.h"
#include "exercise/shapematching/Shape.h"

namespace Quorvane::ShapeMatching {

/// Turns raw strokes into the graph that the matcher compares. Every step works in place; prepare a shape once.
struct ShapeManipulator {
    bool DrawingPostProcessingEnabled = true;
    DrawingPostProcessingSettings DrawingPostProcessSettings;
    bool ShapePreparationsEnabled = true;
    ShapeMatching::ShapePreparationSettings ShapePreparationSettings;
    PointOfInterestDetectionSettings PointOfInterestSettings;

    /// Runs the four stages below, each of which runs the steps listed under it.
    void DoAllPreparations(Shape& shape) const;

    void Normalize(Shape& shape) const;

    void DoDrawingPostProcessing(Shape& shape) const;
    bool TryCloseLines(Shape& shape) const;
    bool TryMergeLines(Shape& shape) const;
    void RelaxLines(Shape& shape) const;
    void RemoveObsoletePoints(Shape& shape) const;

    void DoShapePreparations(Shape& shape) const;
    void ReorderPointsOfClosedLines(Shape& shape) const;
    void SplitAtSelfCrossings(Shape& shape) const;
    /// Cuts the earlier of two strips. The later one is cut where the pieces touch it.
    void SplitAtOtherLineCrossings(Shape& shape) const;
    void SplitAtCorners(Shape& shape) const;
    void SplitAtTouchPoints(Shape& shape) const;

    void FindAndPreparePointsOfInterest(Shape& shape) const;
    void FindPointsOfInterest(Shape& shape) const;
    void DetectSiblingLinesInPointsOfInterest(Shape& shape) const;
    void CollectPointsOfInterestOnOtherSides(Shape& shape) const;
};

}
