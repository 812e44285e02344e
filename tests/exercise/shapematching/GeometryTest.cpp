/*
 * Checks the geometry under the shape matching with small figures whose answers can be worked out
 * by hand: positions along strips, searches within a stretch, insertion, normalizing and the
 * choice of edges at a node. Positions on a strip come in two measures, a fraction of the whole
 * length from 0 to 1, and a stretch that counts in points. The indexed searches are held against
 * plain ones on a long random scribble instead.
 */
#include "ShapeTest.h"
#include "foundation/data/Randomizer.h"
#include "host/core/Exception.h"

using namespace testing;

namespace Quorvane::ShapeMatching {
namespace {

using GeometryTest = ShapeTest;

// Closed, it has four edges of length 1, so point number and length walked are the same: 3.5 is
// half-way down the left edge.
const Points UnitSquare{{0, 0}, {1, 0}, {1, 1}, {0, 1}};

TEST_F(GeometryTest, PathPositionsFollowEveryChange)
{
    LineStrip line({{0, 0}, {1, 0}, {1, 3}});
    // The length is 1 + 3 = 4, so 0.5 means 2 units: the whole first segment and 1 up the second.
    EXPECT_THAT(line.GetPositionOnLine(0.5f), At(1, 1));
    EXPECT_THAT(line.GetPositionOnLine(-1), At(0, 0));
    EXPECT_THAT(line.GetPositionOnLine(2), At(1, 3));
    EXPECT_EQ(line.GetLinePosition(1), 0.25f);
    // An open strip clamps to its ends and can't be rotated; a closed one wraps, as the cases
    // below show.
    EXPECT_EQ(line.WrapOrClampT(-0.25f), 0);
    EXPECT_THROW(line.RotatePointOrder(1), InvalidOperationException);

    line.AddPoint({0, 3});
    EXPECT_EQ(line.TotalLength(), 5);
    line.SetIsClosed(true);
    EXPECT_EQ(line.TotalLength(), 8);
    // The closing edge adds 3 to the length of 5. 0.875 of 8 is 7, which lies 2 down that edge
    // from (0, 3). Exactly 1 doesn't wrap to 0 and gives the last stored point.
    EXPECT_THAT(line.GetPositionOnLine(0.875f), At(0, 1));
    EXPECT_THAT(line.GetPositionOnLine(1), At(0, 3));
    for (const auto& [t, wrapped] : {std::pair{-0.25f, 0.75f}, {1.25f, 0.25f}, {1.f, 1.f}, {-1e12f, 0.f}})
        EXPECT_EQ(line.WrapOrClampT(t), wrapped);
}

TEST_F(GeometryTest, QueriesKeepToTheirStretch)
{
    const LineStrip square(UnitSquare, true);
    // A stretch given backwards means the same piece, one of no length is a single point, and an
    // end beyond the strip is cut off: {3, 9} runs from (0, 1) to (0, 0).
    const struct {
        Stretch stretch;
        Vector2 closest;
    } cases[] = {{{}, {0.1f, 0}}, {{0.4f, 0.6f}, {0.4f, 0}}, {{0.6f, 0.4f}, {0.4f, 0}}, {{1.5f, 3.5f}, {0, 0.5f}},
        {{2, 2}, {1, 1}}, {{0, 0}, {0, 0}}, {{3, 9}, {0, 0}}};
    for (const auto& [stretch, closest] : cases)
        EXPECT_THAT(square.GetClosestPoint({0.1f, -1}, stretch), IsNear(closest))
            << stretch.start << ' ' << stretch.end;

    EXPECT_FLOAT_EQ(square.GetLinePosition({0.1f, -1}, {1.5f, 3.5f}), 3.5f / 4);
    EXPECT_EQ(LineStrip({{3, 4}}).GetDistanceToLine({0, 0}), 5);
    EXPECT_THAT(LineStrip::GetAllPointsWithinLineDistance(square, {4, 2.5f}, true).ToList(),
        ElementsAre(At(0.5f, 1), At(0, 1), At(0, 0), At(0, 1)));
}

TEST_F(GeometryTest, APointIsInsertedIntoItsClosestSegment)
{
    LineStrip square(UnitSquare, true);
    EXPECT_EQ(square.InsertPointAtClosestLine({1.1f, 0.5f}), 2);
    // The nearest segment is the closing one, and its new point goes to the front, which moves the
    // earlier insertion from index 2 to 3.
    EXPECT_EQ(square.InsertPointAtClosestLine({0, 0.5f}), 0);
    square.RotatePointOrder(3);
    EXPECT_THAT(square.Points(), ElementsAre(At(1.1f, 0.5f), At(1, 1), At(0, 1), At(0, 0.5f), At(0, 0), At(1, 0)));
}

TEST_F(GeometryTest, IndexedSearchesFindExactlyWhatPlainOnesDo)
{
    // The fixed seed makes the same scribble in each run.
    Randomizer random(1);
    Points points{{0, 0}};
    while (points.size() < 400)
        points.push_back(points.back() + Vector2(random.FloatRange(-1.f, 1.f), random.FloatRange(-1.f, 1.f)));
    const LineStrip scribble(points);

    Points crossings;
    for (size_t i = 1; i < points.size(); ++i) {
        // Each segment is crossed with what comes after it, so a pair is met once and in path
        // order. The comparison below includes that order.
        LineStrip::FindIntersectionPoints(
            LineStrip({points[i - 1], points[i]}), LineStrip({points.begin() + i, points.end()}))
            .AppendTo(crossings);
    }
    std::vector<float> positions;
    for (const Vector2 crossing : crossings)
        positions.push_back(scribble.GetLinePosition(crossing));

    // Without enough crossings the comparisons would prove little.
    ASSERT_GT(crossings.size(), 100u);
    EXPECT_EQ(scribble.FindSelfIntersectionPoints().ToList(), crossings);
    EXPECT_EQ(scribble.GetLinePositions(crossings), positions);
}

TEST_F(GeometryTest, NormalizingKeepsTheAspectAndCanBeUndone)
{
    const struct {
        // The longer side fills 0 to 1 and the shorter is centred: 40 by 20 is divided by 40, so
        // the height takes 0.5, from 0.25 to 0.75.
        Points drawn, normalized;
    } cases[] = {{{{10, 20}, {50, 40}}, {{0, 0.25f}, {1, 0.75f}}}, {{{10, 20}, {30, 100}}, {{0.375f, 0}, {0.625f, 1}}},
        {{{7, 0}, {7, 9}}, {{0.4995f, 0}, {0.4995f, 1}}}, {{{0, 7}, {9, 7}}, {{0, 0.4995f}, {1, 0.4995f}}}};
    for (const auto& [drawn, normalized] : cases) {
        const auto original = Drawn({drawn});
        const auto shape = original->DeepCopy();
        shape->Normalize();
        // A second call must change nothing, or UnNormalizePoint would no longer lead back to the
        // drawn points.
        shape->Normalize();
        for (const int i : {0, 1}) {
            EXPECT_THAT(shape->Lines()[0]->Points()[i], IsNear(normalized[i]));
            EXPECT_THAT(shape->UnNormalizePoint(shape->Lines()[0]->Points()[i]), IsNear(drawn[i]));
        }
        EXPECT_EQ(original->Lines()[0]->Points(), drawn);
        EXPECT_EQ(shape->OriginalBounds(), original->OriginalBounds());
    }
}

TEST_F(GeometryTest, ANodeOffersTheEdgesThatHeadThatWayOrEndCloseBy)
{
    // Both edges to x = 1 lean 16.7 degrees off the direction, within the 22 allowed. The one to
    // (-0.2, 0) heads the other way but ends within 0.3 of the node. The upright edge does
    // neither, and the stub of 0.05 is left out too.
    const auto shape = Graph(
        {{{0, 0}, {1, -0.3f}}, {{0, 0}, {0, 1}}, {{0, 0}, {-0.2f, 0}}, {{0, 0}, {1, 0.3f}}, {{0, 0}, {0.05f, 0}}});
    Points ends;
    for (const LineInfo* edge : shape->PointsOfInterest()[0]->GetLinesToDirection(Vector2(5, 0), 22, 0.3f, true, true))
        ends.push_back(edge->EndPosition());
    EXPECT_THAT(ends, ElementsAre(At(1, 0.3f), At(1, -0.3f), At(-0.2f, 0)));
}

}
}
