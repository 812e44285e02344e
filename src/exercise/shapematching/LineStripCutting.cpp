/*
 * Finds the places where strips should be cut: crossings between two strips, crossings of a strip
 * with itself, and corners. Crossings come from a test on pairs of segments, corners from
 * comparing the smoothed direction ahead with the direction since the last corner. The searches
 * yield their points lazily, so the strips must stay alive and unchanged while a sequence is read.
 */
#include "exercise/shapematching/LineStrip.h"
#include "exercise/shapematching/geometry/BoxIndex.h"
#include "exercise/shapematching/geometry/Geometry.h"

namespace Quorvane::ShapeMatching {
namespace {

/// A bend that grows by more degrees than this at the next point has not reached its corner yet.
constexpr float GrowingTurn = 6;

float PerpendicularDot(Vector2 a, Vector2 b)
{
    return a.x * b.y - a.y * b.x;
}

}

std::optional<Crossing> LineStrip::IsIntersecting(Vector2 startA, Vector2 endA, Vector2 startB, Vector2 endB)
{
    const Vector2 a = endA - startA, b = endB - startB, offset = startB - startA;
    const float denominator = PerpendicularDot(a, b);
    const float tA = PerpendicularDot(offset, b) / denominator;
    const float tB = PerpendicularDot(offset, a) / denominator;
    // Parallel segments divide by 0, and the infinite or NaN results fail these tests. For (0, 0)
    // to (10, 0) and (4, -2) to (4, 2), the denominator is 40, tA is 16 / 40 = 0.4 and tB is 20 /
    // 40 = 0.5.
    if (tA > 0 && tA < 1 && tB > 0 && tB < 1)
        return Crossing{tA, tB};
    return {};
}

std::optional<Vector2> LineStrip::CrossingPoint(int segment, const LineStrip& other, int otherSegment) const
{
    const Vector2 start = Point(segment), end = Point(segment + 1);
    if (const auto crossing = IsIntersecting(start, end, other.Point(otherSegment), other.Point(otherSegment + 1)))
        return Mathf::Lerp(start, end, crossing->tA);
    return {};
}

PointSequence LineStrip::FindIntersectionPoints(const LineStrip& lineA, const LineStrip& lineB)
{
    const int segmentsA = lineA.SegmentCount(), segmentsB = lineB.SegmentCount();
    for (int i = 0; i < segmentsA; ++i) {
        for (int j = 0; j < segmentsB; ++j) {
            if (const auto point = lineA.CrossingPoint(i, lineB, j))
                co_yield *point;
        }
    }
}

PointSequence LineStrip::FindSelfIntersectionPoints() const
{
    const BoxIndex segments = IndexSegments();
    for (int i = 0; i < SegmentCount(); ++i) {
        // Neighbouring segments share a point, which the strict limits in IsIntersecting() do not
        // count as a crossing.
        for (const int j : segments.Touching(Box::Around(Point(i), Point(i + 1)), i + 1)) {
            if (const auto point = CrossingPoint(i, *this, j))
                co_yield *point;
        }
    }
}

PointSequence LineStrip::FindCornerPoints(
    float angleThresholdInDegree, float forseeFalloffDistance, float maxNextPointCheckDistance) const
{
    if (PointCount() < 2)
        co_return;

    float angleStart = GetSmoothedAngle(0, forseeFalloffDistance);
    // A closed strip gets one more step, which tests its first point against the direction in
    // which the path returns.
    const int count = PointCount() + (_isClosed ? 1 : 0);
    for (int i = 1; i < count; ++i) {
        const Vector2 point = Point(i), next = Point(i + 1);
        if (IsSamePoint(point, next)
            || std::abs(DeltaAngle(GetAngleBetween(point, next), angleStart)) <= angleThresholdInDegree)
            continue;
        // No path is left after this point to smooth over, so the single segment decides.
        if (i == count - 1) {
            co_yield point;
            co_return;
        }

        const float smoothed = GetSmoothedAngle(i, forseeFalloffDistance);
        const float turn = DeltaAngle(smoothed, angleStart);
        if (std::abs(turn) <= angleThresholdInDegree)
            continue;
        if (i < count - 2 && Distances()[i + 1] - Distances()[i] <= maxNextPointCheckDistance) {
            const float nextTurn = DeltaAngle(GetSmoothedAngle(i + 1, forseeFalloffDistance), angleStart);
            // The corner is left to the next point if the bend still grows there in the same
            // direction: after a turn of 30 degrees, 40 skips this point and 35 does not.
            // `angleStart` stays, so the next turn is measured from the same direction.
            if (turn * nextTurn > 0 && std::abs(nextTurn) > std::abs(turn) + GrowingTurn)
                continue;
        }
        angleStart = smoothed;
        co_yield point;
    }
}

float LineStrip::GetSmoothedAngle(int pointIdx, float forseeFalloffDistance) const
{
    const auto& distances = Distances();
    Vector2 sum;
    float remaining = forseeFalloffDistance;
    for (int i = pointIdx; remaining > 0 && i + 1 < std::ssize(distances); ++i) {
        const Vector2 from = Point(i);
        Vector2 to = Point(i + 1);
        float length = distances[i + 1] - distances[i];
        if (length > remaining) {
            to = from + (to - from) * remaining / length;
            length = remaining;
        }
        // With a falloff distance of 10 and segments of 4 and 8, the first weighs 10; the second
        // is cut to length 6 and weighs 6. The walk stops at the end of the path, also on a closed
        // strip.
        sum += (to - from) * remaining;
        remaining -= length;
    }
    return DirectionAngle(sum);
}

float LineStrip::GetAngleBetween(Vector2 from, Vector2 to)
{
    return DirectionAngle(to - from);
}

}
