/*
 * Tidies drawn strips: it smooths points, drops those that hardly bend the path, closes strokes
 * whose ends overlap and joins two strips that retrace each other. TryMerge() chooses a strategy
 * by which strips are closed, the strategy finds the overlapping stretches and tests their
 * nearness, and Merge() samples both stretches into one blended run of points. TryClose() uses the
 * same steps with one strip in both roles. Stretches are path distances, so they hold only as long
 * as the points of their strip stay as they are.
 */
#include "exercise/shapematching/LineStrip.h"
#include "exercise/shapematching/geometry/Geometry.h"

namespace Quorvane::ShapeMatching {
namespace {

Stretch Whole(const LineStrip& line)
{
    return {0, line.TotalLength()};
}

Stretch Ascending(Stretch stretch)
{
    return {std::min(stretch.start, stretch.end), std::max(stretch.start, stretch.end)};
}

PointSequence PointsOn(const LineStrip& line, Stretch stretch)
{
    return LineStrip::GetAllPointsWithinLineDistance(line, stretch, false);
}

PointSequence PointsAndEndsOf(const LineStrip& line, Stretch stretch)
{
    return LineStrip::GetAllPointsWithinLineDistance(line, stretch, true);
}

/// The path distance of the point of `line` that is closest to `pos`.
float DistanceAlong(const LineStrip& line, Vector2 pos, Stretch stretch = {})
{
    return line.TotalLength() * line.GetLinePosition(pos, stretch);
}

bool AreAllNear(auto&& points, const LineStrip& line, float maxDistSq)
{
    return std::ranges::all_of(
        points, [&](Vector2 point) { return line.GetSquaredDistanceToLine(point) <= maxDistSq; });
}

std::optional<LineStrip> TryMergeClosed(const LineStrip& a, LineStrip& b, float maxDistSq)
{
    if (!AreAllNear(a.Points(), b, maxDistSq) || !AreAllNear(b.Points(), a, maxDistSq))
        return {};
    // Two loops may be drawn in opposite directions, and blending them unreversed would pull
    // opposite sides together. The weights of 0.5 then give the average of both.
    const bool reverse = LineStrip::ParallelLinesNeedsReverseOrder(a, b, 5, Whole(a), Whole(b));
    return LineStrip::Merge(a, b, Whole(a), Whole(b), 0.5f, 0.5f, reverse, true);
}

// `open` is a copy because Merge() takes its second strip as mutable, while TryMerge() may pass
// its const first strip here.
std::optional<LineStrip> TryMergeIntoClosed(const LineStrip& closed, LineStrip open, float maxDistSq)
{
    const Stretch retraced{DistanceAlong(closed, open.StartPoint()), DistanceAlong(closed, open.LastPoint())};
    if (!AreAllNear(open.Points(), closed, maxDistSq)
        || !AreAllNear(PointsAndEndsOf(closed, retraced), open, maxDistSq))
        return {};
    // With both weights at 0 the samples come from the closed strip alone; the open one adds
    // nothing to its course.
    return LineStrip::Merge(closed, open, retraced, Whole(open), 0, 0, false, true);
}

std::optional<LineStrip> TryMergeOpen(const LineStrip& a, LineStrip& b, float maxDistSq)
{
    // An end of one strip, as the other strip sees it.
    struct End {
        bool isNear;
        float at;
    };
    const auto seenFrom = [maxDistSq](const LineStrip& line, Vector2 end) {
        const ClosestPointData closest = line.GetClosestPointData(end);
        const bool isNear = closest.squaredDistance <= maxDistSq;
        // `at` means something only when `isNear` is set, which is why the table below pairs each
        // use with that test.
        return End{isNear, isNear ? DistanceAlong(line, closest.position) : 0};
    };
    const End aStart = seenFrom(b, a.StartPoint()), aEnd = seenFrom(b, a.LastPoint());
    const End bStart = seenFrom(a, b.StartPoint()), bEnd = seenFrom(a, b.LastPoint());
    const float lengthA = a.TotalLength(), lengthB = b.TotalLength();

    // The first row that passes wins, so rows where the strips extend each other come before those
    // where one lies along the other. Say A is 100 long, B starts near 80 on A, and A ends near 20
    // on B: the second row blends 80 to 100 of A with 0 to 20 of B, moving from A over to B.
    const struct {
        bool endsAreNear;
        Stretch onA, onB;
        float startAlign, endAlign;
        bool reverse;
    } overlaps[] = {
        {aStart.isNear && bEnd.isNear, {0, bEnd.at}, {aStart.at, lengthB}, 0, 1, false}, // B continues into A
        {bStart.isNear && aEnd.isNear, {bStart.at, lengthA}, {0, aEnd.at}, 1, 0, false}, // A continues into B
        {bStart.isNear && aStart.isNear, {0, bStart.at}, {0, aStart.at}, 0, 1, true}, // the starts overlap
        {bEnd.isNear && aEnd.isNear, {bEnd.at, lengthA}, {aEnd.at, lengthB}, 1, 0, true}, // the ends overlap
        {bEnd.isNear && bStart.isNear, {bStart.at, bEnd.at}, {0, lengthB}, 0, 0, bStart.at > bEnd.at}, // B along A
        {aEnd.isNear && aStart.isNear, {0, lengthA}, {aStart.at, aEnd.at}, 1, 1, aStart.at > aEnd.at}, // A along B
    };
    for (const auto& [endsAreNear, onA, onB, startAlign, endAlign, reverse] : overlaps) {
        if (endsAreNear && LineStrip::CanMerge(a, b, maxDistSq, onA, onB))
            return LineStrip::Merge(a, b, onA, onB, startAlign, endAlign, reverse, true);
    }
    return {};
}

}

void LineStrip::RelaxPoints(float relaxDistance, float strength)
{
    // A zero length would make `reach` a division by zero.
    if (PointCount() < 3 || TotalLength() == 0)
        return;

    const float reach = relaxDistance / TotalLength();
    std::vector<Vector2> relaxed = _points;
    // An open strip keeps its first and last point. On a closed one the loop runs on to index 0,
    // so each point is moved.
    const int last = _isClosed ? PointCount() : PointCount() - 2;
    for (int i = 1; i <= last; ++i) {
        const int index = i % PointCount();
        // Positions are read from the unchanged strip while results go into the copy; otherwise
        // moved points would affect their neighbours.
        const float t = GetLinePosition(index);
        const Vector2 middle =
            (GetPositionOnLine(WrapOrClampT(t - reach)) + GetPositionOnLine(WrapOrClampT(t + reach))) / 2;
        // A loop moves on by one: it then starts with its second point.
        relaxed[_isClosed ? i - 1 : i] = Mathf::LerpUnclamped(_points[index], middle, strength);
    }
    SetPoints(std::move(relaxed));
}

void LineStrip::RemoveObsoletePoints(float angleThresholdInDegree)
{
    // On a closed strip the last point is tested too, with the first as its successor. The first
    // point is never the one removed.
    const int kept = _isClosed && PointCount() >= 3 ? 1 : 2;
    for (int i = 0; i < PointCount() - kept;) {
        const Vector2 a = Point(i), b = Point(i + 1), c = Point(i + 2);
        // The plain difference: a stroke that wavers around 180 degrees keeps its points.
        if (IsSamePoint(a, b) || IsSamePoint(b, c)
            || std::abs(GetAngleBetween(a, b) - GetAngleBetween(b, c)) <= angleThresholdInDegree)
            _points.erase(_points.begin() + i + 1);
        else
            ++i;
    }
    SetDirty();
}

bool LineStrip::TryClose(float maxDistance)
{
    const float length = TotalLength();
    if (_isClosed || !(length > maxDistance + 0.0002f))
        return false;

    const float maxDistSq = maxDistance * maxDistance;
    const float headEnd = 2 * maxDistance + 0.0001f;
    const float tailStart = length - 2 * maxDistance - 0.0001f;
    // Each end is searched for only beyond its own surroundings, or it would find itself at
    // distance 0. With a maximum of 10 and a length of 100, the start looks from about 20 onwards
    // and the end up to about 80.
    const ClosestPointData nearStart = GetClosestPointData(StartPoint(), {headEnd, length});
    const ClosestPointData nearEnd = GetClosestPointData(LastPoint(), {0, tailStart});
    if (nearStart.squaredDistance > maxDistSq || nearEnd.squaredDistance > maxDistSq)
        return false;

    // The place where the tail passes the start is mapped back onto the head, which tells how far
    // the head is doubled. The tail is measured likewise.
    const Stretch head{0, DistanceAlong(*this, nearStart.position, {0, headEnd})};
    const Stretch tail{DistanceAlong(*this, nearEnd.position, {tailStart, length}), length};
    if (!CanMerge(*this, *this, maxDistSq, head, tail))
        return false;

    // The weights make the seam begin on the tail and end on the head. Appended to the part
    // between both, it leads back to the first point there. Without reversal, Merge() leaves this
    // strip untouched.
    const LineStrip seam = Merge(*this, *this, head, tail, 0, 1, false, false);
    std::vector<Vector2> points = PointsOn(*this, {head.end, tail.start}).ToList();
    points.insert(points.end(), seam._points.begin(), seam._points.end());
    *this = LineStrip(std::move(points), true);
    return true;
}

std::optional<LineStrip> LineStrip::TryMerge(const LineStrip& lineA, LineStrip& lineB, float maxDistance)
{
    if (lineA.PointCount() < 2 || lineB.PointCount() < 2)
        return {};

    const float maxDistSq = maxDistance * maxDistance;
    if (lineA._isClosed && lineB._isClosed)
        return TryMergeClosed(lineA, lineB, maxDistSq);
    if (lineA._isClosed)
        return TryMergeIntoClosed(lineA, lineB, maxDistSq);
    if (lineB._isClosed)
        return TryMergeIntoClosed(lineB, lineA, maxDistSq);
    return TryMergeOpen(lineA, lineB, maxDistSq);
}

bool LineStrip::CanMerge(const LineStrip& lineA, const LineStrip& lineB, float maxDistSq, Stretch a, Stretch b)
{
    // Both directions are needed: a short stretch can lie near a long one that runs far away from
    // it. The ends are included since a stretch between two neighbouring points may hold no point,
    // and an empty sequence would pass.
    return AreAllNear(PointsAndEndsOf(lineA, a), lineB, maxDistSq)
        && AreAllNear(PointsAndEndsOf(lineB, b), lineA, maxDistSq);
}

LineStrip LineStrip::Merge(const LineStrip& lineA, LineStrip& lineB, Stretch a, Stretch b, float startAlign,
    float endAlign, bool reverseOrder, bool addPointsBeforeAndAfter)
{
    a = Ascending(a);
    b = Ascending(b);
    if (reverseOrder) {
        std::ranges::reverse(lineB._points);
        lineB.SetDirty();
        // Reversing mirrors the stretch: 0 to 20 of a length of 100 becomes 80 to 100. The
        // caller's strip stays reversed.
        b = {lineB.TotalLength() - b.end, lineB.TotalLength() - b.start};
    }
    const float lengthA = lineA.TotalLength(), lengthB = lineB.TotalLength();

    std::vector<Vector2> points;
    // Only one strip supplies the lead-in, and A has precedence; the same goes for the part after
    // the overlap.
    if (addPointsBeforeAndAfter && a.start > 0)
        PointsOn(lineA, {0, a.start}).AppendTo(points);
    else if (addPointsBeforeAndAfter && b.start > 0)
        PointsOn(lineB, {0, b.start}).AppendTo(points);

    // Sampling follows the stretch with more points: 3 and 5 points give 7 steps, so 8 samples,
    // both ends included.
    const auto steps =
        std::max(std::ranges::distance(PointsOn(lineA, a)), std::ranges::distance(PointsOn(lineB, b))) + 2;
    for (int step = 0; step <= steps; ++step) {
        const float f = static_cast<float>(step) / steps;
        const Vector2 onA = lineA.GetPositionOnLine(Mathf::Lerp(a.start / lengthA, a.end / lengthA, f));
        const Vector2 onB = lineB.GetPositionOnLine(Mathf::Lerp(b.start / lengthB, b.end / lengthB, f));
        points.push_back(Mathf::Lerp(onA, onB, Mathf::LerpUnclamped(endAlign, startAlign, f)));
    }

    if (addPointsBeforeAndAfter && a.end < lengthA)
        PointsOn(lineA, {a.end, lengthA}).AppendTo(points);
    else if (addPointsBeforeAndAfter && b.end < lengthB)
        PointsOn(lineB, {b.end, lengthB}).AppendTo(points);
    // The result is an open strip whatever the inputs were; TryClose() builds its closed strip
    // from the points.
    return LineStrip(std::move(points));
}

bool LineStrip::ParallelLinesNeedsReverseOrder(
    const LineStrip& lineA, const LineStrip& lineB, int numberOfPointsInBetween, Stretch a, Stretch b)
{
    // Two stretches without length offer no direction to compare. Strips that touch start to
    // start, or end to end, need a reversal; start to end does not.
    if (Mathf::Approximately(a.start, a.end) && Mathf::Approximately(b.start, b.end) && !lineA._isClosed
        && !lineB._isClosed)
        return Mathf::Approximately(a.start, 0) == Mathf::Approximately(b.start, 0);

    const auto pointAt = [](const LineStrip& line, float from, float to, float f) {
        return line.GetPositionOnLine(Mathf::Lerp(from, to, f) / line.TotalLength());
    };
    float sameDirection = 0;
    float reversed = 0;
    for (int sample = 1; sample <= numberOfPointsInBetween + 1; ++sample) {
        // The ends are left out: 5 points in between give six samples, from 1/7 to 6/7. A tie
        // keeps the order.
        const float f = static_cast<float>(sample) / (numberOfPointsInBetween + 2);
        const Vector2 onA = pointAt(lineA, a.start, a.end, f);
        sameDirection += Vector2::Distance(onA, pointAt(lineB, b.start, b.end, f));
        reversed += Vector2::Distance(onA, pointAt(lineB, b.end, b.start, f));
    }
    return sameDirection > reversed;
}

}
