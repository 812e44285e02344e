/*
 * Draws a cross and a circle for each node of two shapes, then a line for each pair that the
 * matcher found. OnUpdate marks the mesh dirty, so the drawing follows shapes and match results
 * without being told. Positions pass from the shape's normalized space through UnNormalizePoint to
 * where it was drawn, and DrawLine takes them on into the object's local space.
 */
#include "ui/kit/drawing/PointRelationVisualizer.h"

namespace Quorvane::Veltaro {
namespace {

using namespace ShapeMatching;

constexpr float CrossHalfSize = 2;
constexpr int CircleSegments = 12;

bool HasNodes(const UiShapeController* controller)
{
    return controller && controller->Shape() && !controller->Shape()->PointsOfInterest().empty();
}

}

void PointRelationVisualizer::OnPopulateMesh(VertexHelper& mesh)
{
    // DrawPairs dereferences both controllers, so one drawing alone shows nothing.
    if (!HasNodes(_shapeControllerA) || !HasNodes(_shapeControllerB))
        return;
    DrawNodes(mesh, *_shapeControllerA, _colorShapeA);
    DrawNodes(mesh, *_shapeControllerB, _colorShapeB);
    if (_matcher)
        DrawPairs(mesh);
}

void PointRelationVisualizer::DrawNodes(VertexHelper& mesh, UiShapeController& controller, Color ownColor) const
{
    const Shape& shape = *controller.Shape();
    const float detection = controller.Manipulator().PointOfInterestSettings.Radius;
    // The radius is a normalized length, and subtracting the unnormalized origin leaves only the
    // scale. If normalized x became 200x + 50, a radius of 0.1 would give 70 - 50 = 20.
    const Vector2 extent = shape.UnNormalizePoint({detection, detection}) - shape.UnNormalizePoint({});
    const auto onCircle = [radius = std::max(extent.x, extent.y)](int step) {
        const float angle = 2 * Mathf::Pi * step / CircleSegments;
        return Vector2(std::cos(angle), std::sin(angle)) * radius;
    };

    for (const auto& node : shape.PointsOfInterest()) {
        const Color color = ColorOf(*node, ownColor);
        const Vector2 centre = shape.UnNormalizePoint(node->Position());
        for (const Vector2 arm : {Vector2(1, 1) * CrossHalfSize, Vector2(1, -1) * CrossHalfSize})
            DrawLine(mesh, centre - arm, centre + arm, color);
        // Twelve steps of 30 degrees; the last one ends at step 12, a full turn, and so closes the
        // circle.
        for (int step = 0; step < CircleSegments; ++step)
            DrawLine(mesh, centre + onCircle(step), centre + onCircle(step + 1), color);
    }
}

void PointRelationVisualizer::DrawPairs(VertexHelper& mesh) const
{
    const auto& results = _matcher->LastMatchResults();
    const auto result = std::ranges::find_if(results, [this](const MatchResult& candidate) {
        // Putting both pairs in order makes a result for (B, A) count as one for (A, B).
        return std::minmax(candidate.ShapeA(), candidate.ShapeB())
            == std::minmax(_shapeControllerA->Shape(), _shapeControllerB->Shape());
    });
    if (result == results.end())
        return;
    for (const auto& [a, b, score] : result->PointOfInterestComparisons().Matches()) {
        // The ends come from the result's own shapes, since its A may be this object's B. A score
        // of 0.25 gives a red of 0.75 and a green of 0.25.
        DrawLine(mesh, result->ShapeA()->UnNormalizePoint(a->Position()),
            result->ShapeB()->UnNormalizePoint(b->Position()), Mathf::Lerp(Color(1, 0, 0), Color(0, 1, 0), score));
    }
}

void PointRelationVisualizer::DrawLine(VertexHelper& mesh, Vector2 from, Vector2 to, Color color) const
{
    UiQuad quad = CreateLineSegment(Object()->WorldToLocal(from), Object()->WorldToLocal(to), SegmentType::Middle);
    for (UiVertex& vertex : quad)
        vertex.color = Color32::From(color);
    mesh.AddQuad(quad);
}

Color PointRelationVisualizer::ColorOf(const PointOfInterest& node, Color ownColor) const
{
    const auto leavesItOver = [&node](const MatchResult& result) {
        // Looks for this very node by its address, not for one at an equal position.
        return std::ranges::count(result.PointOfInterestComparisons().NotMatched(), &node) > 0;
    };
    // A single result that leaves the node over is enough to change its colour, even one that
    // compares its shape with a third.
    if (!_matcher || std::ranges::none_of(_matcher->LastMatchResults(), leavesItOver))
        return ownColor;
    if (node.IsInBetweenPoint())
        return _colorPointInBetween;
    // In-between points are dealt with above, so here fewer than two lines make an end point.
    return node.GetLineCount(false, false) < 2 ? _colorEndPoint : _colorNonMatched;
}

}
