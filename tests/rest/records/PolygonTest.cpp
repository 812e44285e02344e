/*
 * Tests a polygon's hit test and its nearest-point search with small shapes whose answers can be
 * worked out by hand. Points on the outline, corners included, count as contained.
 */
#include "rest/records/shared/Polygon.h"

#include "support/HostTest.h"

namespace Quorvane::Veltaro::Api {
namespace {

using PolygonTest = HostTest;

Polygon Outline(const List<Vector2>& corners)
{
    return Polygon(List<NormalizedPoint>(corners.begin(), corners.end()));
}

TEST_F(PolygonTest, ContainsItsInsideAndItsOutline)
{
    const struct {
        List<Vector2> corners, inside, outside;
    } cases[] = {
        {{{0.5, 0}, {0.8, 0.5}, {0.5, 1}, {0.2, 0.5}}, {{0.5, 0.5}, {0.7, 0.6}, {0.3, 0.5}, {0.5, 0.1}, {0.5, 0.9}},
            {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0.6, 0}, {0.1, 0.5}, {0.9, 0.5}}},
        {{{0.2, 0.2}, {0.8, 0.2}, {0.5, 1}}, {{0.3, 0.2}, {0.5, 0.2}, {0.35, 0.6}, {0.5, 0.5}},
            {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {0.5, 0}, {0.8, 0.9}, {0.9, 0.2}}},
        {{{1, 0}, {1, 1}, {0.5, 0.5}}, {{1, 0.3}, {1, 0.5}}, {{1.00001, 0.5}}},
        {{{0, 0}, {0.5, 0.5}, {0, 1}}, {{0, 0.7}, {0, 0.5}}, {}},
        // A step, whose level edge and repeated corner lie on the ray.
        {{{0, 0}, {1, 0}, {1, 1}, {0.5, 1}, {0.5, 0.5}, {0.5, 0.5}, {0, 0.5}}, {{0.75, 0.5}},
            {{1.5, 0.5}, {0.25, 0.75}}},
    };
    for (const auto& [corners, inside, outside] : cases) {
        // The expected result comes from the list a point is in: true for corners and inside,
        // false for outside. Comparing addresses identifies the list.
        for (const auto* points : {&corners, &inside, &outside}) {
            for (const Vector2 point : *points)
                EXPECT_EQ(Outline(corners).Contains(point.x, point.y), points != &outside)
                    << testing::PrintToString(point);
        }
    }

    // Two corners enclose no area, so even a corner is refused, and one error is logged.
    EXPECT_FALSE(Outline({{0, 0}, {1, 1}}).Contains(0, 0));
    EXPECT_EQ(TakeLog(LogType::Error).size(), 1);
}

TEST_F(PolygonTest, FindsTheNearestPointOfItsOutline)
{
    const Polygon diamond = Outline({{0.5, 0.2}, {0.8, 0.5}, {0.5, 0.8}, {0.2, 0.5}});
    // Nearest points may lie within an edge or at a corner. From (0, 0) the answer is the edge
    // midpoint (0.35, 0.35); from (1, 0.4) the perpendicular falls past the edge's end, so the
    // corner (0.8, 0.5) wins.
    const std::pair<Vector2, Vector2> cases[] = {{{0.8, 0.5}, {0.8, 0.5}}, {{0.5, 0}, {0.5, 0.2}},
        {{1, 0.4}, {0.8, 0.5}}, {{0.4, 1}, {0.5, 0.8}}, {{0, 0.6}, {0.2, 0.5}}, {{0, 0}, {0.35, 0.35}},
        {{1, 0}, {0.65, 0.35}}, {{1, 1}, {0.65, 0.65}}, {{0, 1}, {0.35, 0.65}}, {{0.55, 0.35}, {0.6, 0.3}}};
    for (const auto& [point, nearest] : cases)
        EXPECT_LT(Vector2::Distance(diamond.GetClosestPointOnEdge(point.x, point.y), nearest), 1e-5);
    // Corners that are one point are that point's nearest.
    for (const List<Vector2>& corners : {List<Vector2>{{1, 1}}, {{1, 1}, {1, 1}, {1, 1}}})
        EXPECT_EQ(Outline(corners).GetClosestPointOnEdge(0.5, 0.5), Vector2(1, 1));
}

}
}
