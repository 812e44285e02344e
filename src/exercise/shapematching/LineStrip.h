#pragma once

#include "exercise/shapematching/geometry/PointSequence.h"

#include <limits>
#include <memory>
#include <optional>

namespace Quorvane::ShapeMatching {

class BoxIndex;

/// A part of a path, as distances from the path's start. A negative end stands for the end of the path.
struct Stretch {
    float start = 0;
    float end = -1;
};

struct ClosestPointData {
    /// Where a point lands that is inserted into the closest segment.
    int insertionIndex = 0;
    Vector2 position;
    float squaredDistance = std::numeric_limits<float>::max();
    /// Of `position`, from the start of the path.
    float pathDistance = 0;
};

/// How far along each of two segments they cross, from 0 to 1.
struct Crossing {
    float tA;
    float tB;
};

/// One poly-line. A path position `t` is a fraction of its length; angles are in degrees.
class LineStrip {
public:
    explicit LineStrip(std::vector<Vector2> points = {}, bool isClosed = false);
    std::shared_ptr<LineStrip> DeepCopy() const { return std::make_shared<LineStrip>(*this); }

    const std::vector<Vector2>& Points() const { return _points; }
    void SetPoints(std::vector<Vector2> points);
    void AddPoint(Vector2 pos);
    bool IsClosed() const { return _isClosed; }
    void SetIsClosed(bool isClosed);
    void SetDirty() { _isDirty = true; }
    Vector2 StartPoint() const;
    Vector2 LastPoint() const;
    float TotalLength() const;
    /// The number of segments plus one, or 0 without a segment.
    int LinesCount() const { return static_cast<int>(Distances().size()); }

    float GetLinePosition(int pointIndex) const;
    /// The end of the path is the last point of the list, also when the strip is closed.
    Vector2 GetPositionOnLine(float t) const;
    float WrapOrClampT(float t) const;
    static PointSequence GetAllPointsWithinLineDistance(
        const LineStrip& line, Stretch stretch, bool createStartAndEndIfNotPresent);

    ClosestPointData GetClosestPointData(Vector2 pos, Stretch stretch = {}) const;
    Vector2 GetClosestPoint(Vector2 pos, Stretch stretch = {}) const;
    float GetSquaredDistanceToLine(Vector2 pos, Stretch stretch = {}) const;
    float GetDistanceToLine(Vector2 pos, Stretch stretch = {}) const;
    float GetLinePosition(Vector2 pos, Stretch stretch = {}) const;
    /// GetLinePosition for many points at once, which must lie on the strip.
    std::vector<float> GetLinePositions(const std::vector<Vector2>& pointsOnLine) const;
    static Vector2 GetClosestLinePoint(Vector2 pos, Vector2 start, Vector2 end);

    int InsertPointAtClosestLine(Vector2 point);
    void RotatePointOrder(int newStartingIndex);

    // Cleaning: LineStripCleaning.cpp

    /// Moves each point towards the middle of the two places that lie `relaxDistance` before and after it.
    void RelaxPoints(float relaxDistance, float strength);
    void RemoveObsoletePoints(float angleThresholdInDegree);
    bool TryClose(float maxDistance);
    /// The one strip that two make when they retrace each other. It may reverse the points of `lineB`.
    static std::optional<LineStrip> TryMerge(const LineStrip& lineA, LineStrip& lineB, float maxDistance);
    static bool CanMerge(const LineStrip& lineA, const LineStrip& lineB, float maxDistSq, Stretch a, Stretch b);
    /// Blends the two stretches. The weight of B runs from `endAlign` at the first sample to `startAlign` at the last.
    static LineStrip Merge(const LineStrip& lineA, LineStrip& lineB, Stretch a, Stretch b, float startAlign,
        float endAlign, bool reverseOrder, bool addPointsBeforeAndAfter);
    static bool ParallelLinesNeedsReverseOrder(
        const LineStrip& lineA, const LineStrip& lineB, int numberOfPointsInBetween, Stretch a, Stretch b);

    // Cutting: LineStripCutting.cpp

    static PointSequence FindIntersectionPoints(const LineStrip& lineA, const LineStrip& lineB);
    PointSequence FindSelfIntersectionPoints() const;
    PointSequence FindCornerPoints(
        float angleThresholdInDegree, float forseeFalloffDistance, float maxNextPointCheckDistance) const;
    /// The direction of the path after that point, the nearer segments weighing more.
    float GetSmoothedAngle(int pointIdx, float forseeFalloffDistance) const;
    /// Segments that only touch, and parallel ones, do not cross.
    static std::optional<Crossing> IsIntersecting(Vector2 startA, Vector2 endA, Vector2 startB, Vector2 endB);
    static float GetAngleBetween(Vector2 from, Vector2 to);

private:
    int PointCount() const { return static_cast<int>(_points.size()); }
    int SegmentCount() const { return std::max(LinesCount() - 1, 0); }
    /// Counts on past the last point to the first.
    Vector2 Point(int index) const { return _points[index < PointCount() ? index : index % PointCount()]; }
    const std::vector<float>& Distances() const;
    BoxIndex IndexSegments() const;
    void TakeIfCloser(ClosestPointData& closest, Vector2 pos, int segment, Vector2 start, Vector2 end) const;
    std::optional<Vector2> CrossingPoint(int segment, const LineStrip& other, int otherSegment) const;

    std::vector<Vector2> _points;
    bool _isClosed;
    mutable std::vector<float> _distancesFromStart;
    mutable bool _isDirty = true;
};

/// Shared, since a drawing area and the shape made from it hold the same strips.
using LineStripList = std::vector<std::shared_ptr<LineStrip>>;

}
