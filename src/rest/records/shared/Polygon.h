#pragma once

#include "host/values/Vector.h"
#include "rest/records/core/Record.h"

namespace Quorvane::Veltaro::Api {

/// A point of a picture, from 0 to 1 on both axes.
struct NormalizedPoint {
    NormalizedPoint(Vector2 point)
        : NormalizedPoint(point.x, point.y)
    {
    }
    /// Raises InvalidOperationException when a coordinate is absent.
    Vector2 ToVector2() const;

    VELTARO_MEMBERS(NormalizedPoint, (X, float), (Y, float))
};

/// An area of a picture. Its outline closes from the last point back to the first.
struct Polygon {
    /// Inside or on the outline.
    bool Contains(float x, float y) const;
    Vector2 GetClosestPointOnEdge(float x, float y) const;

    VELTARO_MEMBERS(Polygon, (Points, List<NormalizedPoint>))

private:
    List<Vector2> Corners() const;
    static Vector2 GetClosestPointOnLine(Vector2 a, Vector2 b, Vector2 point);
};

}
