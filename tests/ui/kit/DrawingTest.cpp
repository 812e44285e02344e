/*
 * Checks drawing with the pointer, turning strokes into shapes and marking how two shapes match.
 * Stroke() sends a press, moves and a release; ShownLines() reads back what the renderers show,
 * while the drawer keeps the points as it took them. A shape goes from the lines into a controller
 * with ShapeFromLineRenderer() and back with ShapeToLineRenderer(). The pointer's coordinates
 * coincide with those of the board, so strokes and shown lines can be compared directly.
 */
#include "support/InlineTemplate.h"
#include "support/kit/KitTest.h"
#include "ui/kit/drawing/PointRelationVisualizer.h"

using namespace testing;

namespace Quorvane::Veltaro {
namespace {

using Points = std::vector<Vector2>;

class DrawingTest : public KitTest {
protected:
    // The first point is sent twice, by the press and by the first move. `points` must not be
    // empty.
    void Stroke(const Points& points)
    {
        input.Press(points.front());
        for (const Vector2 point : points)
            input.Move(point);
        input.Release(points.back());
        Frames();
    }

    /// In whole pixels of the board.
    std::vector<Points> ShownLines() const
    {
        std::vector<Points> lines;
        for (const UiLineRenderer* renderer : drawer.Object()->GetComponentsInChildren<UiLineRenderer>()) {
            Points& line = lines.emplace_back();
            // Renderers hold fractions of the board's 500; rounding allows an exact comparison.
            for (const Vector2 point : renderer->Points)
                line.emplace_back(Mathf::Round(point.x * 500), Mathf::Round(point.y * 500));
        }
        return lines;
    }

    // The order counts: GetComponentInChildren() takes the first controller, `drawn`, and the two
    // members below are initialised from this one.
    SceneObject* const board = BuildBox({500, 500}, R"(
        SceneObject {
            SceneImage {}
            UiLineDrawer { id: drawer; maxLines: 2; firstLine: SceneObject { UiLineRenderer { raycastTarget: false } } }
            UiShapeController { id: drawn; lineDrawer: drawer }
            UiShapeController { id: other }
        }
        SceneObject { PointRelationVisualizer { shapeControllerA: drawn; shapeControllerB: other; lineThickness: 6 } }
    )",
        "Veltaro.Sveld\nimport Veltaro.Kit");
    UiShapeController& controller = *board->GetComponentInChildren<UiShapeController>();
    UiLineDrawer& drawer = controller.LineDrawer();
};

TEST_F(DrawingTest, StrokesStartWhereTheFingerWentDownAndTheOldestGivesWay)
{
    Tap(Vector2(400, 400));
    EXPECT_EQ(drawer.LastLine(), nullptr);

    Stroke({{100, 100}, {104, 100}, {120, 100}, {123, 103}, {125, 100}, {600, 100}});
    // A point is kept once it lies far enough from the last one kept: {104, 100} is 4 away and
    // {123, 103} about 4.2, and both are dropped, while {125, 100} is 5 away from {120, 100}. What
    // lies outside the board is stored, but shown at its edge.
    EXPECT_EQ(drawer.LastLine()->Points(), (Points{{100, 100}, {120, 100}, {125, 100}, {600, 100}}));
    EXPECT_THAT(ShownLines(), ElementsAre(Points{{100, 100}, {120, 100}, {125, 100}, {500, 100}}));

    const Points second{{50, 200}, {90, 200}}, third{{50, 300}, {90, 300}};
    Stroke(second);
    Stroke(third);
    EXPECT_THAT(ShownLines(), ElementsAre(second, third));

    drawer.ClearLines();
    EXPECT_FALSE(drawer.TryAddPoint({1, 1}));
    EXPECT_THAT(ShownLines(), ElementsAre(IsEmpty(), IsEmpty()));
}

TEST_F(DrawingTest, ClicksDrawWhileShiftIsHeld)
{
    const Points corners{{50, 50}, {50, 300}, {300, 300}};
    input.KeyDown(Qt::Key_Shift);
    for (const Vector2 corner : corners)
        Tap(corner);
    EXPECT_THAT(ShownLines(), ElementsAre(corners));
}

TEST_F(DrawingTest, APreparedShapeIsShownWhereItWasDrawn)
{
    const Points bar{{100, 300}, {400, 300}}, stem{{200, 300}, {200, 100}};
    Stroke(bar);
    Stroke(stem);
    controller.ShapeFromLineRenderer();
    controller.DoAllManipulations();
    EXPECT_THAT(ShownLines(), ElementsAre(bar, stem));

    controller.ShapeToLineRenderer();
    // The bar is split where the stem meets it, at x = 200, so three lines are shown despite
    // maxLines: 2.
    EXPECT_THAT(ShownLines(), ElementsAre(stem, Points{{100, 300}, {200, 300}}, Points{{200, 300}, {400, 300}}));
}

TEST_F(DrawingTest, TheVisualizerMarksPairedAndLeftoverNodes)
{
    UiShapeController& other = *board->GetComponentsInChildren<UiShapeController>().back();
    Stroke({{100, 100}, {300, 100}});
    controller.ShapeFromLineRenderer();
    // A copy, since the controller goes on to take a second shape.
    other.SetShape(controller.Shape()->DeepCopy());
    other.DoAllManipulations();
    drawer.ClearLines();
    Stroke({{100, 300}, {300, 300}});
    Stroke({{200, 300}, {200, 340}});
    controller.ShapeFromLineRenderer();
    controller.DoAllManipulations();

    const auto matcher = std::make_shared<ShapeMatching::ShapeMatcher>();
    matcher->Match(other.Shape(), {controller.Shape()});
    board->GetComponentInChildren<PointRelationVisualizer>()->SetMatcher(matcher);
    Frames(2);

    const QImage screen = Screenshot();
    const auto at = [&](Vector2 point) { return screen.pixelColor(RectTransform::WorldToScene(point).toPoint()); };
    // The first three samples lie 20 beside a node, clear of its lines: {300, 300} has a partner
    // at {300, 100}, while the stem's end at {200, 340} has none. The last sample lies halfway
    // between the paired nodes {100, 100} and {100, 300}, on the link that joins them.
    EXPECT_EQ(at({320, 300}), QColor(Qt::blue));
    EXPECT_EQ(at({320, 100}), QColor(Qt::darkCyan));
    EXPECT_EQ(at({220, 340}), QColor(Qt::gray));
    EXPECT_GT(at({100, 200}).green(), at({100, 200}).red());
}

}
}
