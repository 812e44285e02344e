#pragma once

#include "exercise/shapematching/PointOfInterest.h"

namespace Quorvane::ShapeMatching {

/// A drawing or a reference symbol, with y pointing up. It has a graph once a ShapeManipulator has prepared it.
class Shape {
public:
    /// Strips without points are left out.
    explicit Shape(LineStripList lines = {});
    /// For shapes that are not prepared yet: the nodes stay shared.
    std::shared_ptr<Shape> DeepCopy() const;

    LineStripList& Lines() { return _lines; }
    const LineStripList& Lines() const { return _lines; }
    PointSequence IterateAllPoints() const;

    const std::vector<std::shared_ptr<PointOfInterest>>& PointsOfInterest() const { return _pointsOfInterest; }
    /// Adds the edge to the first node within `radius` of its start, or to a new one.
    void AddPointOfInterest(LineInfo lineInfo, float radius);

    Rect CalculatelBounds() const;
    Rect OriginalBounds() const;
    bool IsNormalized() const { return _isNormalized; }
    /// Fits the shape into the unit square, once: the longer side spans it and the shorter one is centred.
    void Normalize();
    Vector2 UnNormalizePoint(Vector2 point) const;

private:
    LineStripList _lines;
    std::vector<std::shared_ptr<PointOfInterest>> _pointsOfInterest;
    Rect _originalBounds;
    bool _isNormalized = false;
};

}
