#include "rest/records/shared/Polygon.h"

#include "foundation/logging/LogExtensions.h"
#include "host/core/Exception.h"
#include "host/values/Mathf.h"

namespace Quorvane::Veltaro::Api {

Vector2 NormalizedPoint::ToVector2() const
{
    if (!X() || !Y())
        throw InvalidOperationException("The point lacks a coordinate.");
    return {*X(), *Y()};
}

bool Polygon::Contains(float x, float y) const
{
    constexpr float OutlineWidth = 1e-6f;

    const List<Vector2> corners = Corners();
    if (corners.size() < 3) {
        LogError(this, "Polygon with less than three points detected!");
        return false;
    }

    bool inside = false;
    Vector2 a = corners.back();
    for (const Vector2 b : corners) {
        if (Vector2::Distance(GetClosestPointOnLine(a, b, {x, y}), {x, y}) <= OutlineWidth)
            return true;
        // An edge owns its lower end only, so a ray through a corner is counted once.
        if ((a.y > y) != (b.y > y) && a.x + (double(y) - a.y) * (double(b.x) - a.x) / (double(b.y) - a.y) < x)
            inside = !inside;
        a = b;
    }
    return inside;
}

Vector2 Polygon::GetClosestPointOnEdge(float x, float y) const
{
    const List<Vector2> corners = Corners();
    float best = std::numeric_limits<float>::max();
    Vector2 closest;
    for (size_t index = 0; index < corners.size(); ++index) {
        const Vector2 point = GetClosestPointOnLine(corners[index], corners[(index + 1) % corners.size()], {x, y});
        if (const float distance = (point - Vector2(x, y)).SqrMagnitude(); distance < best) {
            best = distance;
            closest = point;
        }
    }
    return closest;
}

List<Vector2> Polygon::Corners() const
{
    List<Vector2> corners;
    for (const NormalizedPoint& point : Points().value_or(List<NormalizedPoint>()))
        corners.push_back(point.ToVector2());
    return corners;
}

Vector2 Polygon::GetClosestPointOnLine(Vector2 a, Vector2 b, Vector2 point)
{
    // An edge of no length is its corner; the share along it would be no number, and the corner would never be chosen.
    if (a == b)
        return a;
    return Mathf::Lerp(a, b, Vector2::Dot(point - a, b - a) / (b - a).SqrMagnitude());
}

}
