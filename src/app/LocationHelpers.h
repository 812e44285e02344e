#pragma once

#include "rest/records/shared/Polygon.h"

namespace Quorvane::Veltaro {

/// Relative is a share of the picture's diagonal.
VELTARO_ENUM(UnitSpace, Relative, ScreenPixels, Inch, Centimeters, Millimeters)

/// How far a tap missed the regions of a picture. Points run from 0 to 1 on both of its axes.
namespace LocationHelpers {

/// To and from coordinates in which both axes have the picture's height as their unit.
Vector2 Relax(Vector2 point, float aspectRatio);
Vector2 Condense(Vector2 point, float aspectRatio);

/// Both are absent when `position` is inside or on a polygon, or when there is none. The nearest point is the
/// nearest on screen, where a step along the width is `aspectRatio` times as long as one along the height.
std::optional<Vector2> GetClosestPointOnEdgeIfOutside(
    const std::vector<Api::Polygon>& polygons, Vector2 position, float aspectRatio);
std::optional<float> GetShortestDistanceIfOutside(
    const std::vector<Api::Polygon>& polygons, Vector2 position, Vector2 canvasSize, UnitSpace units);

}

}
