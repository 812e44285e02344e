/*
 * Follows a drawing through its preparation for matching: strokes are closed, merged where they
 * retrace each other, smoothed, thinned out and cut at corners and crossings into nodes joined by
 * edges. The early tests call single steps of the manipulator on raw strokes, the later ones look
 * at the finished graph. Most cases lie just inside or just outside a tolerance, so a changed
 * limit shows up here.
 */
#include "ShapeTest.h"

using namespace testing;

namespace Quorvane::ShapeMatching {
namespace {

using PreparationTest = ShapeTest;

TEST_F(PreparationTest, AStrokeIsClosedWhenItsEndsMeet)
{
    // The ends lie 0.09, 0.05 and 0.11 from the start, so the limit is between 0.09 and 0.11.
    // Closed, the length is about 4; left open it is 3 + 0.89.
    for (const auto& [end, closes] : {std::pair{Vector2(0, 0.09f), true}, {{0, -0.05f}, true}, {{0, 0.11f}, false}}) {
        const auto shape = Drawn({{{0, 0}, {1, 0}, {1, 1}, {0, 1}, end}});
        EXPECT_EQ(manipulator.TryCloseLines(*shape), closes);
        EXPECT_EQ(shape->Lines()[0]->IsClosed(), closes);
        EXPECT_NEAR(shape->Lines()[0]->TotalLength(), closes ? 4 : 3.89f, 0.05f);
    }
}

TEST_F(PreparationTest, StrokesThatRetraceEachOtherBecomeOne)
{
    const Points a{{0.2f, 0}, {0.5f, 0}, {0.8f, 0}};
    // The second stroke runs 0.04 above the first, which spans 0.2 to 0.8. Where it reaches
    // further it supplies the new end, and where it lies inside, as from 0.6 to 0.4, the ends
    // stay. The result runs left to right like the first stroke, whichever way the second was
    // drawn.
    const struct {
        float from, to;
        Vector2 start, end;
    } cases[] = {{0, 0.4f, {0, 0.04f}, {0.8f, 0}}, {0.6f, 1, {0.2f, 0}, {1, 0.04f}}, {0.4f, 0, {0, 0.04f}, {0.8f, 0}},
        {1, 0.6f, {0.2f, 0}, {1, 0.04f}}, {0.6f, 0.4f, {0.2f, 0}, {0.8f, 0}}, {1, 0, {0, 0.04f}, {1, 0.04f}}};
    for (const auto& [from, to, start, end] : cases) {
        SCOPED_TRACE(Format("{0} to {1}", from, to).toStdString());
        const auto shape = Drawn({a, {{from, 0.04f}, {to, 0.04f}}});
        ASSERT_TRUE(manipulator.TryMergeLines(*shape));
        ASSERT_EQ(shape->Lines().size(), 1u);
        const LineStrip& merged = *shape->Lines()[0];
        EXPECT_THAT(merged.StartPoint(), IsNear(start));
        EXPECT_THAT(merged.LastPoint(), IsNear(end));
        // The strips are nearly flat, so the length must match the width. A joint that went back
        // over itself would add to it.
        EXPECT_NEAR(merged.TotalLength(), end.x - start.x, 0.01f) << "the seam doubles back";
    }
    // Too far away along its whole length, while the next one touches the line at both ends but
    // swings 0.4 away between them.
    EXPECT_FALSE(manipulator.TryMergeLines(*Drawn({a, {{0.2f, 0.11f}, {0.8f, 0.11f}}})));
    EXPECT_FALSE(manipulator.TryMergeLines(*Drawn({a, {{0.35f, 0}, {0.5f, 0.4f}, {0.65f, 0}}})));
}

TEST_F(PreparationTest, ARetracedOutlineStaysOneClosedStrip)
{
    // 64 steps of 0.0982 make one full turn. The end step is left out, so a whole round has 64
    // points and doesn't repeat its first; closing it is left to the flag.
    const auto arc = [](float radius, int from, int to) {
        Points points;
        for (int step = from; step != to; step += from < to ? 1 : -1)
            points.push_back(Vector2(std::cos(step * 0.0982f), std::sin(step * 0.0982f)) * radius);
        return points;
    };
    // A whole second round is averaged with the first; a part of one is absorbed.
    for (const auto& [again, radius] : {std::pair{arc(0.46f, 64, 0), 0.48f}, {arc(0.46f, 10, 30), 0.5f}}) {
        const auto shape = Drawn({again, arc(0.5f, 0, 64)});
        // The whole round has 64 points and is closed, the part from 10 to 30 has 20 and stays
        // open. The whole round also runs against the outline's direction.
        shape->Lines()[0]->SetIsClosed(again.size() == 64);
        shape->Lines()[1]->SetIsClosed(true);
        manipulator.TryMergeLines(*shape);
        ASSERT_EQ(shape->Lines().size(), 1u);
        EXPECT_TRUE(shape->Lines()[0]->IsClosed());
        for (const Vector2 point : shape->IterateAllPoints())
            EXPECT_NEAR(point.Magnitude(), radius, 0.005f);
    }
}

TEST_F(PreparationTest, PointsAreRelaxedThinnedOutAndReordered)
{
    LineStrip corner({{0, 1}, {0, 0}, {1, 0}});
    corner.RelaxPoints(0.2f, 0.5f);
    // The corner moves 0.2 * 0.5 = 0.1 of the way to (0.5, 0.5), the middle between its
    // neighbours. The ends of an open strip stay put.
    EXPECT_THAT(corner.Points(), ElementsAre(At(0, 1), At(0.05f, 0.05f), At(1, 0)));

    const auto loop = Drawn({{{0, 0}, {1, 0}, {1, 1}, {0, 1}}});
    LineStrip& square = *loop->Lines()[0];
    square.SetIsClosed(true);
    square.RelaxPoints(0.25f, 1);
    // On the closed square each corner moves a quarter of the way to the centre. The strip now
    // starts at what was its second point, and the reordering brings the corner by the origin back
    // to the front.
    EXPECT_THAT(square.StartPoint(), At(0.875f, 0.125f));
    manipulator.ReorderPointsOfClosedLines(*loop);
    EXPECT_THAT(square.StartPoint(), At(0.125f, 0.125f));

    LineStrip wavy({{0, 0}, {0, 0}, {1, 0}, {2, 0.04f}, {3, 0.2f}, {2, 0.21f}, {1, 0.2f}});
    wavy.RemoveObsoletePoints(3);
    // The doubled start and the nearly straight (1, 0) are dropped, while the turning point at (3,
    // 0.2) stays.
    EXPECT_THAT(wavy.Points(), ElementsAre(At(0, 0), At(2, 0.04f), At(3, 0.2f), At(2, 0.21f), At(1, 0.2f)));
}

TEST_F(PreparationTest, StrokesAreCutIntoAGraph)
{
    // The numbers are the edges at each node, in no fixed order. An end has 1, a corner 2 and a
    // crossing 4, so the fish has two ends, two corners and the point where it crosses itself.
    // Starting mid-side adds no node to the square, the gap in the tee is bridged, and the short
    // tick leaves a node without edges.
    const struct {
        const char* name;
        Strokes strokes;
        std::vector<int> linesAtNodes;
    } cases[] = {
        {"line", {{{0, 0}, {9, 9}}}, {1, 1}},
        {"gentle curve", {{{0, 0}, {3, 1}, {6, 1}, {9, 0}}}, {1, 1}},
        {"corner", {{{0, 9}, {0, 0}, {9, 0}}}, {1, 2, 1}},
        {"plus", {{{0, 5}, {10, 5}}, {{5, 0}, {5, 10}}}, {1, 1, 1, 1, 4}},
        {"tee with a gap", {{{0, 10}, {10, 10}}, {{5, 0}, {5, 9.5f}}}, {1, 1, 1, 3}},
        {"fish", {{{0, 0}, {9, 9}, {9, 0}, {0, 9}}}, {1, 1, 2, 2, 4}},
        {"square begun mid-side", {{{5, 0}, {9, 0}, {9, 9}, {0, 9}, {0, 0}, {5, 0}}}, {2, 2, 2, 2}},
        {"tick beside a line", {{{0, 0}, {0, 10}}, {{5, 5}, {5.5f, 5}}}, {1, 1, 0}},
    };
    for (const auto& [name, strokes, linesAtNodes] : cases) {
        const auto shape = Prepared(Drawn(strokes));
        std::vector<int> counts;
        for (const auto& node : shape->PointsOfInterest()) {
            counts.push_back(node->GetLineCount(false, false));
            for (const auto& edge : node->LineInfos()) {
                // Just a very short edge may lack a node at its far end. It is then measured
                // against its own node, which must be just as close.
                ASSERT_EQ(edge->PointOnOtherSide() == nullptr, edge->IsVeryShort()) << name;
                const PointOfInterest& other = edge->IsVeryShort() ? *node : *edge->PointOnOtherSide();
                EXPECT_LT(Vector2::Distance(other.Position(), edge->EndPosition()), 0.1f) << name;
            }
        }
        EXPECT_THAT(counts, UnorderedElementsAreArray(linesAtNodes)) << name;
    }
}

TEST_F(PreparationTest, EdgesThatRunSideBySideCountOnce)
{
    const auto shape = Graph({{{0, 0}, {0.5f, 0.02f}}, {{0, 0}, {1, 0}}, {{1, 0}, {1, 1}}, {{0, 0}, {1, 0.2f}}});
    const PointOfInterest& origin = *shape->PointsOfInterest()[0];
    // The edges to (0.5, 0.02) and (1, 0) are 2.3 degrees apart and count as one unless the last
    // flag asks for both. The edge to (1, 0.2), 11.3 degrees off, stands on its own.
    EXPECT_EQ(origin.GetLineCount(false, true), 3);
    EXPECT_EQ(origin.GetLineCount(false, false), 2);
    // Both edges of the pair lie within 5 degrees of the direction, yet just one is offered.
    EXPECT_THAT(origin.GetLinesToDirection(0, 5, 0, true, true), ElementsAre(origin.LineInfos()[1].get()));
}

}
}
