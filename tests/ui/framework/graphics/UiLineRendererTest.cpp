/*
 * Builds lines from templates and compares the vertices of their meshes with positions worked out
 * by hand. Draw sets the points from code, lets frames pass and returns the positions; it also
 * keeps the renderer in a member, so that a test can go on to read texture coordinates or call it
 * directly. The lines are 2 thick, so their edges lie 1 away from the points.
 */
#include "ui/framework/graphics/UiLineRenderer.h"

#include "support/HostTest.h"
#include "support/InlineTemplate.h"

namespace Quorvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

MATCHER_P2(IsAt, x, y, "")
{
    return Vector2::Distance(arg, Vector2(x, y)) < 1e-3f;
}

class UiLineRendererTest : public HostTest {
protected:
    /// The vertices of a line of thickness 2 in a rectangle of 200 by 100.
    std::vector<Vector2> Draw(const QString& properties, std::vector<Vector2> points)
    {
        line = BuildBox({200, 100}, "SveldUiLineRenderer { lineThickness: 2; " + properties + " }")
                   ->GetComponent<UiLineRenderer>();
        line->Points = std::move(points);
        Frames();
        std::vector<Vector2> positions;
        for (const UiVertex& vertex : line->Mesh().Vertices())
            positions.push_back(vertex.position);
        return positions;
    }

    UiLineRenderer* line = nullptr;
};

TEST_F(UiLineRendererTest, CapsReachBeyondAnOpenLineAndTakeTheTexturesEnds)
{
    const auto vertices = Draw("", {{10, 10}, {20, 10}});
    EXPECT_THAT(vertices, testing::AllOf(Contains(IsAt(9, 9)), Contains(IsAt(21, 11))));
    for (const UiVertex& vertex : line->Mesh().Vertices())
        EXPECT_EQ(vertex.uv0.x, vertex.position.x < 9.5f ? 0 : vertex.position.x > 20.5f ? 1 : 0.5f);

    // Middle is not an end of a line, so it gets no cap, only an error in the log.
    EXPECT_EQ(line->CreateLineCap({}, {1, 0}, UiLineRenderer::SegmentType::Middle), std::nullopt);
    EXPECT_EQ(TakeLog(LogType::Error).size(), 1);
}

TEST_F(UiLineRendererTest, RelativePointsSpanTheRectangleInsideItsMargins)
{
    // The margin is the total for both sides: y = 1 lands at 20 + 1 * (100 - 40) = 80, with the
    // edges at 79 and 81.
    EXPECT_THAT(Draw("lineCaps: false; relativeSize: true; useMargins: true; margin: '20,40'", {{0, 1}, {1, 1}}),
        ElementsAre(IsAt(10, 79), IsAt(10, 81), IsAt(190, 81), IsAt(190, 79)));
    EXPECT_THAT(Draw("lineCaps: false; useMargins: true; margin: '20,40'", {{0, 0}, {5, 0}}), Contains(IsAt(15, 21)));
}

TEST_F(UiLineRendererTest, CornersAreMiteredOrBevelled)
{
    const QString miter = "lineJoins: UiLineRenderer.Miter; lineCaps: false; ";
    const auto square = Draw(miter + "isClosed: true", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    ASSERT_EQ(square.size(), 16u);
    EXPECT_THAT(std::vector(square.begin(), square.begin() + 4),
        ElementsAre(IsAt(-1, -1), IsAt(1, 1), IsAt(9, 1), IsAt(11, -1)));

    // Turns to either side must mirror each other. The inner edges meet at (9, side), the outer
    // ones stop apart at (10, -side) and (11, 0), and the join adds four vertices to the 2 * 4 of
    // the segments.
    for (const int side : {1, -1}) {
        const auto bevel = Draw("lineCaps: false", {{0, 0}, {10, 0}, Vector2(10, 10 * side)});
        EXPECT_EQ(bevel.size(), 12u);
        EXPECT_THAT(bevel,
            testing::AllOf(Contains(IsAt(9, side)), Contains(IsAt(10, -side)), Contains(IsAt(11, 0)),
                Not(Contains(IsAt(10, side)))));
    }

    EXPECT_EQ(Draw(miter, {{0, 0}, {100, 0}, {0, 20}}).size(), 12u) << "a hairpin is bevelled";
}

TEST_F(UiLineRendererTest, DegenerateLinesGiveNoStrayVertices)
{
    EXPECT_THAT(Draw("isClosed: true", {{5, 5}}), testing::IsEmpty());
    // The repeated point makes a segment of no length. The farthest proper corner, (10, 6), is
    // about 3.2 from (7, 5); a NaN would fail the comparison too.
    for (const Vector2 vertex : Draw("lineJoins: UiLineRenderer.Miter", {{5, 5}, {5, 5}, {9, 5}, {5, 5}}))
        EXPECT_LT(Vector2::Distance(vertex, {7, 5}), 4);
}

}
}
