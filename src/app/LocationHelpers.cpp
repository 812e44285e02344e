/*
 * Measures how far a tap lies from the nearest polygon edge. Both axes get the same unit first, by
 * stretching x with the aspect ratio, because plain 0 to 1 coordinates would distort lengths on a
 * canvas that is not square. GetShortestDistanceIfOutside builds on
 * GetClosestPointOnEdgeIfOutside, turns the gap into pixels and lets InUnits convert it.
 */
#include "app/LocationHelpers.h"

#include "foundation/logging/Log.h"
#include "host/app/Screen.h"

namespace Quorvane::Veltaro::LocationHelpers {
namespace {

float InUnits(float pixels, Vector2 canvasSize, UnitSpace units)
{
    switch (units) {
    case UnitSpace::Relative:
        return pixels / canvasSize.Magnitude();
    case UnitSpace::ScreenPixels:
        return pixels;
    case UnitSpace::Inch:
        return pixels / Screen::Dpi();
    case UnitSpace::Centimeters:
        // At 254 dpi, 508 pixels are 2 inches and so 5.08 centimeters.
        return pixels / Screen::Dpi() * 2.54f;
    case UnitSpace::Millimeters:
        return pixels / Screen::Dpi() * 25.4f;
    }
    throw ArgumentException(QString());
}

/// The polygon as it lies on screen, so that its nearest point is the nearest there too.
Api::Polygon Relaxed(const Api::Polygon& polygon, float aspectRatio)
{
    Api::List<Api::NormalizedPoint> corners;
    for (const Api::NormalizedPoint& corner : *polygon.Points())
        corners.push_back(Relax(corner.ToVector2(), aspectRatio));
    return Api::Polygon(corners);
}

}

Vector2 Relax(Vector2 point, float aspectRatio)
{
    return {point.x * aspectRatio, point.y};
}

Vector2 Condense(Vector2 point, float aspectRatio)
{
    return {point.x / aspectRatio, point.y};
}

std::optional<Vector2> GetClosestPointOnEdgeIfOutside(
    const std::vector<Api::Polygon>& polygons, Vector2 position, float aspectRatio)
{
    const Vector2 tap = Relax(position, aspectRatio);
    std::vector<Vector2> candidates;
    for (const Api::Polygon& polygon : polygons) {
        // Tested with the unstretched position, because these corners are unstretched too. One hit
        // ends the search, whatever candidates were gathered before.
        if (polygon.Contains(position.x, position.y))
            return std::nullopt;
        // One without points has no outline to measure to.
        if (polygon.Points() && !polygon.Points()->empty())
            candidates.push_back(Relaxed(polygon, aspectRatio).GetClosestPointOnEdge(tap.x, tap.y));
    }
    if (candidates.empty()) {
        Log::Warn("LocationHelpers", "There are no polygons defined.");
        return std::nullopt;
    }
    // Squared lengths sort as the lengths do, so no root is needed.
    const auto distance = [tap](Vector2 point) { return (point - tap).SqrMagnitude(); };
    return Condense(std::ranges::min(candidates, {}, distance), aspectRatio);
}

std::optional<float> GetShortestDistanceIfOutside(
    const std::vector<Api::Polygon>& polygons, Vector2 position, Vector2 canvasSize, UnitSpace units)
{
    const float aspectRatio = canvasSize.x / canvasSize.y;
    const auto closest = GetClosestPointOnEdgeIfOutside(polygons, position, aspectRatio);
    if (!closest)
        return std::nullopt;
    // Stretched coordinates count in canvas heights, hence the factor. On a canvas of 2000 by
    // 1000, a gap of 0.1 along x becomes 0.2 and then 200 pixels.
    const float pixels = Vector2::Distance(Relax(*closest, aspectRatio), Relax(position, aspectRatio)) * canvasSize.y;
    return InUnits(pixels, canvasSize, units);
}

}
