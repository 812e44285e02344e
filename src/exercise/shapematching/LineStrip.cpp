/*
 * Measures positions along a poly-line and finds the places on it that are closest to given
 * points. Most queries rest on a table of path distances, one entry per segment end, which
 * Distances() rebuilds on first use after a change. A method that edits the points must therefore
 * call SetDirty() before lengths are read again. Closest-point queries pick the segments of a
 * stretch, let TakeIfCloser() keep the best candidate, and derive positions, distances and
 * insertion indices from that one result.
 */
#include "exercise/shapematching/LineStrip.h"

#include "exercise/shapematching/geometry/BoxIndex.h"
#include "exercise/shapematching/geometry/Geometry.h"
#include "host/core/Exception.h"

namespace Quorvane::ShapeMatching {
namespace {

const std::vector<Vector2>& NonEmpty(const std::vector<Vector2>& points)
{
    if (points.empty())
        throw ArgumentOutOfRangeException("The line strip has no points");
    return points;
}

/// The first segment that ends beyond `distance`, or the number of segments.
int FirstSegmentBeyond(const std::vector<float>& distances, float distance)
{
    // With distances 0, 10, 30, a distance of 10 gives segment 1 and 30 gives 2, which is no valid
    // segment. The search skips the leading 0, so the table must not be empty.
    return static_cast<int>(std::upper_bound(distances.begin() + 1, distances.end(), distance) - distances.begin()) - 1;
}

/// The first segment that ends at or beyond `distance`, or the last one.
int FirstSegmentReaching(const std::vector<float>& distances, float distance)
{
    // Leaving the last entry out of the search caps the result at the last segment. With distances
    // 0, 10, 30, a distance of 10 gives segment 0, where FirstSegmentBeyond gives 1.
    return static_cast<int>(std::lower_bound(distances.begin() + 1, distances.end() - 1, distance) - distances.begin())
        - 1;
}

}

LineStrip::LineStrip(std::vector<Vector2> points, bool isClosed)
    : _points(std::move(points))
    , _isClosed(isClosed)
{
}

void LineStrip::SetPoints(std::vector<Vector2> points)
{
    _points = std::move(points);
    SetDirty();
}

void LineStrip::AddPoint(Vector2 pos)
{
    _points.push_back(pos);
    SetDirty();
}

void LineStrip::SetIsClosed(bool isClosed)
{
    _isClosed = isClosed;
    SetDirty();
}

Vector2 LineStrip::StartPoint() const
{
    return NonEmpty(_points).front();
}

Vector2 LineStrip::LastPoint() const
{
    return NonEmpty(_points).back();
}

const std::vector<float>& LineStrip::Distances() const
{
    // Const queries may rebuild the table, and the reference they get refers to that shared cache,
    // so its contents change once the strip is edited and measured again.
    if (!std::exchange(_isDirty, false))
        return _distancesFromStart;

    _distancesFromStart.clear();
    if (PointCount() >= 2) {
        // The closing segment counts from three points on. With two it would only retrace the
        // single segment.
        const int segments = _isClosed && PointCount() >= 3 ? PointCount() : PointCount() - 1;
        _distancesFromStart.reserve(segments + 1);
        _distancesFromStart.push_back(0);
        for (int i = 0; i < segments; ++i)
            _distancesFromStart.push_back(_distancesFromStart.back() + Vector2::Distance(Point(i), Point(i + 1)));
    }
    return _distancesFromStart;
}

float LineStrip::TotalLength() const
{
    return Distances().empty() ? 0 : _distancesFromStart.back();
}

float LineStrip::GetLinePosition(int pointIndex) const
{
    // On a closed strip of 4 points the table has 5 entries, so index 4 gives 1, the end of the
    // path, and not 0. Coinciding points make the length 0 and the quotient 0 / 0.
    return LinesCount() == 0 ? 0 : FiniteOrZero(Distances()[pointIndex % LinesCount()] / TotalLength());
}

Vector2 LineStrip::GetPositionOnLine(float t) const
{
    if (t <= 0)
        return StartPoint();
    const float distance = t * TotalLength();
    // The negated test also catches NaN, as from a division by a zero length. Past it, distance
    // lies below the total, so the segment found next exists and has a length above zero.
    if (!(distance < TotalLength()))
        return LastPoint();

    const auto& distances = Distances();
    const int i = FirstSegmentBeyond(distances, distance);
    return Mathf::Lerp(Point(i), Point(i + 1), Mathf::InverseLerp(distances[i], distances[i + 1], distance));
}

float LineStrip::WrapOrClampT(float t) const
{
    if (!_isClosed)
        return Mathf::Clamp01(t);
    if (t >= 0 && t <= 1)
        return t;
    // fmod keeps the sign: 1.25 gives 0.25, while -0.25 stays negative and needs the added 1 to
    // become 0.75.
    const float rest = std::fmod(t, 1.f);
    return rest < 0 ? rest + 1 : rest;
}

PointSequence LineStrip::GetAllPointsWithinLineDistance(
    const LineStrip& line, Stretch stretch, bool createStartAndEndIfNotPresent)
{
    const float start = std::min(stretch.start, stretch.end);
    const float end = std::max(stretch.start, stretch.end);
    // The sequence runs lazily and holds on to this table and the strip, so the strip must outlive
    // it and stay unchanged while it is read.
    const auto& distances = line.Distances();

    if (createStartAndEndIfNotPresent)
        co_yield line.GetPositionOnLine(start / line.TotalLength());
    // On a closed strip the last entry stands for the first point again, so a stretch over the
    // whole loop yields that point twice.
    for (auto entry = std::ranges::lower_bound(distances, start); entry != distances.end() && *entry <= end; ++entry)
        co_yield line.Point(static_cast<int>(entry - distances.begin()));
    if (createStartAndEndIfNotPresent)
        co_yield line.GetPositionOnLine(end / line.TotalLength());
}

void LineStrip::TakeIfCloser(ClosestPointData& closest, Vector2 pos, int segment, Vector2 start, Vector2 end) const
{
    const Vector2 position = GetClosestLinePoint(pos, start, end);
    if (const float squaredDistance = SquaredDistance(position, pos); squaredDistance < closest.squaredDistance) {
        // The path distance counts from the segment's own first point, as `start` may be a cut
        // inside it. On a loop of 4 points the closing segment 3 gives insertion index 0.
        closest = {(segment + 1) % PointCount(), position, squaredDistance,
            Distances()[segment] + Vector2::Distance(Point(segment), position)};
    }
}

ClosestPointData LineStrip::GetClosestPointData(Vector2 pos, Stretch stretch) const
{
    const float length = TotalLength();
    float lo = std::max(stretch.start, 0.f);
    float hi = stretch.end < 0 || stretch.end > length ? length : stretch.end;
    if (lo > hi)
        std::swap(lo, hi);

    const auto& distances = Distances();
    const bool isWholePath = distances.empty() || (Mathf::Approximately(lo, 0) && Mathf::Approximately(hi, length));
    const int first = isWholePath ? 0 : FirstSegmentBeyond(distances, lo);
    const int last = isWholePath ? SegmentCount() - 1 : FirstSegmentReaching(distances, hi);
    // Happens without segments, and for an empty stretch on a point: with distances 0, 10, 30 and
    // both ends at 10, first is 1 and last is 0. A strip without points throws here.
    if (first > last) {
        const Vector2 position = GetPositionOnLine(lo / length);
        return {0, position, SquaredDistance(position, pos), lo};
    }

    const auto cut = [&](int i, float distance) {
        return Mathf::Lerp(Point(i), Point(i + 1), Mathf::InverseLerp(distances[i], distances[i + 1], distance));
    };
    ClosestPointData closest;
    for (int i = first; i <= last; ++i) {
        // Only the outer segments are trimmed. A stretch from 5 to 20 over distances 0, 10, 30
        // searches the second half of segment 0 and the first half of segment 1.
        TakeIfCloser(closest, pos, i, i == first && !isWholePath ? cut(i, lo) : Point(i),
            i == last && !isWholePath ? cut(i, hi) : Point(i + 1));
    }
    return closest;
}

Vector2 LineStrip::GetClosestPoint(Vector2 pos, Stretch stretch) const
{
    return GetClosestPointData(pos, stretch).position;
}

float LineStrip::GetSquaredDistanceToLine(Vector2 pos, Stretch stretch) const
{
    return GetClosestPointData(pos, stretch).squaredDistance;
}

float LineStrip::GetDistanceToLine(Vector2 pos, Stretch stretch) const
{
    return std::sqrt(GetSquaredDistanceToLine(pos, stretch));
}

float LineStrip::GetLinePosition(Vector2 pos, Stretch stretch) const
{
    return FiniteOrZero(GetClosestPointData(pos, stretch).pathDistance / TotalLength());
}

BoxIndex LineStrip::IndexSegments() const
{
    std::vector<Box> boxes(SegmentCount());
    for (int i = 0; i < std::ssize(boxes); ++i)
        boxes[i] = Box::Around(Point(i), Point(i + 1));
    return BoxIndex(std::move(boxes));
}

std::vector<float> LineStrip::GetLinePositions(const std::vector<Vector2>& pointsOnLine) const
{
    const BoxIndex segments = IndexSegments();
    std::vector<float> positions;
    for (const Vector2 point : pointsOnLine) {
        ClosestPointData closest;
        const std::vector<int> near = segments.Touching({point, point});
        for (const int i : near)
            TakeIfCloser(closest, point, i, Point(i), Point(i + 1));
        // Rounding can leave a point just outside the boxes, and then the whole strip is searched.
        positions.push_back(near.empty() ? GetLinePosition(point) : FiniteOrZero(closest.pathDistance / TotalLength()));
    }
    return positions;
}

Vector2 LineStrip::GetClosestLinePoint(Vector2 pos, Vector2 start, Vector2 end)
{
    const Vector2 direction = end - start;
    const float t = Vector2::Dot(pos - start, direction) / direction.SqrMagnitude();
    // A segment without length makes t NaN; both comparisons fail and the result is `start`.
    return t >= 1 ? end : t > 0 ? start + direction * t : start;
}

int LineStrip::InsertPointAtClosestLine(Vector2 point)
{
    const int index = GetClosestPointData(point).insertionIndex;
    // The point goes in as given, not moved onto the strip. On the closing segment the index is 0,
    // so it becomes the new start.
    _points.insert(_points.begin() + index, point);
    SetDirty();
    return index;
}

void LineStrip::RotatePointOrder(int newStartingIndex)
{
    if (!_isClosed)
        throw InvalidOperationException("Rotation of point order is only allowed for closed line strips");
    if (newStartingIndex > 0 && !_points.empty())
        std::ranges::rotate(_points, _points.begin() + newStartingIndex % PointCount());
    SetDirty();
}

}
