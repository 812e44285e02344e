#include "exercise/shapematching/ShapeManipulator.h"
#include "exercise/shapematching/geometry/BoxIndex.h"
#include "exercise/shapematching/geometry/Geometry.h"
#include "foundation/logging/Log.h"

namespace Quorvane::ShapeMatching {
namespace {

using Points = std::vector<Vector2>;

Points PieceBetween(const LineStrip& line, float from, float to)
{
    Points piece{line.GetPositionOnLine(from)};
    const auto addIfNew = [&piece](Vector2 point) {
        if (std::ranges::find(piece, point) == piece.end())
            piece.push_back(point);
    };
    const Stretch stretch{from * line.TotalLength(), to * line.TotalLength()};
    std::ranges::for_each(LineStrip::GetAllPointsWithinLineDistance(line, stretch, false), addIfNew);
    addIfNew(line.GetPositionOnLine(to));
    return piece;
}

/// Appends the pieces of `line` to `pieces`. False when there are none, so that the strip stays.
bool SplitAtPoints(LineStrip& line, const Points& cuts, LineStripList& pieces)
{
    if (cuts.empty() || line.Points().size() < 2)
        return false;
    if (line.IsClosed())
        line.RotatePointOrder(line.InsertPointAtClosestLine(cuts.front()));

    std::vector<float> positions = line.GetLinePositions(cuts);
    positions.push_back(1);
    std::ranges::sort(positions);
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());

    const size_t countBefore = pieces.size();
    float previous = 0;
    for (const float position : positions) {
        if (Points piece = PieceBetween(line, std::exchange(previous, position), position); piece.size() >= 2)
            pieces.push_back(std::make_shared<LineStrip>(std::move(piece)));
    }
    return pieces.size() > countBefore;
}

/// Cuts strip `i` at `findCuts(i)`, with all cuts found before the first is made. The pieces go to the end.
void Split(LineStripList& lines, auto findCuts)
{
    std::vector<Points> cuts(lines.size());
    size_t cutCount = 0;
    for (int i = 0; i < std::ssize(lines); ++i) {
        cuts[i] = findCuts(i);
        cutCount += cuts[i].size();
    }
    // Only their number: where they lie would give the drawing away.
    Log::DebugFormat("ShapeManipulator", "Splitting {0} lines at {1} points.", lines.size(), cutCount);

    LineStripList pieces;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (SplitAtPoints(*lines[i], cuts[i], pieces))
            lines[i] = nullptr;
    }
    std::erase(lines, nullptr);
    std::ranges::move(pieces, std::back_inserter(lines));
}

std::optional<Vector2> TouchPoint(const LineStrip& line, Vector2 end, float maxDistance)
{
    const Vector2 closest = line.GetClosestPoint(end);
    const auto isNear = [&](Vector2 point) { return SquaredDistance(closest, point) <= maxDistance * maxDistance; };
    if (!isNear(end) || (!line.IsClosed() && (isNear(line.StartPoint()) || isNear(line.LastPoint()))))
        return {};
    return closest;
}

}

void ShapeManipulator::DoShapePreparations(Shape& shape) const
{
    if (!ShapePreparationsEnabled)
        return;
    ReorderPointsOfClosedLines(shape);
    SplitAtSelfCrossings(shape);
    SplitAtOtherLineCrossings(shape);
    SplitAtCorners(shape);
    SplitAtTouchPoints(shape);
}

void ShapeManipulator::ReorderPointsOfClosedLines(Shape& shape) const
{
    if (!ShapePreparationSettings.IsPointReorderingEnabled)
        return;
    for (const auto& line : shape.Lines()) {
        if (!line->IsClosed())
            continue;
        const auto& points = line->Points();
        const auto lowest = std::ranges::min_element(points, {}, [](Vector2 p) { return std::pair(p.y, p.x); });
        line->RotatePointOrder(static_cast<int>(lowest - points.begin()));
    }
}

void ShapeManipulator::SplitAtSelfCrossings(Shape& shape) const
{
    if (ShapePreparationSettings.IsCrossingSplittingEnabled)
        Split(shape.Lines(), [&](int i) { return shape.Lines()[i]->FindSelfIntersectionPoints().ToList(); });
}

void ShapeManipulator::SplitAtOtherLineCrossings(Shape& shape) const
{
    if (!ShapePreparationSettings.IsCrossingSplittingEnabled)
        return;

    LineStripList& lines = shape.Lines();
    std::vector<Box> boxes;
    for (const auto& line : lines)
        boxes.push_back(Box::Around(line->Points()));
    const BoxIndex index(boxes);

    Split(lines, [&](int i) {
        Points cuts;
        for (const int later : index.Touching(boxes[i], i + 1))
            LineStrip::FindIntersectionPoints(*lines[i], *lines[later]).AppendTo(cuts);
        return cuts;
    });
}

void ShapeManipulator::SplitAtCorners(Shape& shape) const
{
    const auto& settings = ShapePreparationSettings;
    if (!settings.IsCornerSplittingEnabled)
        return;
    Split(shape.Lines(), [&](int i) {
        PointSequence corners = shape.Lines()[i]->FindCornerPoints(settings.CornerDetectionAngle,
            settings.CornerAngleSmoothFalloffDistance, settings.MaxNextPointCheckDistance);
        return corners.ToList();
    });
}

void ShapeManipulator::SplitAtTouchPoints(Shape& shape) const
{
    if (!ShapePreparationSettings.IsTouchingPointSplittingEnabled)
        return;

    LineStripList& lines = shape.Lines();
    const float maxDistance = ShapePreparationSettings.MaxTouchingPointDistance;
    std::vector<Box> ends;
    for (const auto& line : lines) {
        for (const Vector2 end : {line->StartPoint(), line->LastPoint()})
            ends.push_back({end, end});
    }
    const BoxIndex index(ends);

    Split(lines, [&](int i) {
        Points cuts;
        const LineStrip& line = *lines[i];
        // All of so short a strip is near its own ends.
        if (!line.IsClosed() && line.TotalLength() < 1.99f * maxDistance)
            return cuts;
        for (const int end : index.Touching(Box::Around(line.Points()).Grown(maxDistance))) {
            if (const int other = end / 2; other == i || lines[other]->IsClosed())
                continue;
            if (const auto cut = TouchPoint(line, ends[end].min, maxDistance))
                cuts.push_back(*cut);
        }
        return cuts;
    });
}

}
