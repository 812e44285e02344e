/*
 * Checks how far a tap lies from the regions of a picture, and that a tap inside or on the edge of
 * a region counts as a hit without any distance. Points are shares of the picture's width and
 * height, so the same gap can be longer across than down. GetClosestPointOnEdgeIfOutside takes the
 * aspect ratio to allow for this, while GetShortestDistanceIfOutside takes the canvas in pixels
 * and the unit to answer in. Two layouts of regions are shared by several tests.
 */
#include "app/LocationHelpers.h"

#include "host/app/Screen.h"
#include "host/core/Exception.h"
#include "support/HostTest.h"

namespace Quorvane::Veltaro {
namespace {

using namespace LocationHelpers;
using LocationHelpersTest = HostTest;

Api::Polygon Region(const std::vector<Vector2>& points)
{
    return Api::Polygon(std::vector<Api::NormalizedPoint>(points.begin(), points.end()));
}

// From the centre (0.5, 0.5), this region begins 0.3 higher in y and the next one 0.2 further in
// x.
const Api::Polygon Upper = Region({{0.4f, 0.8f}, {0.6f, 0.8f}, {0.6f, 1.0f}, {0.4f, 1.0f}});
const Api::Polygon Right = Region({{0.7f, 0.4f}, {1.0f, 0.4f}, {1.0f, 0.6f}, {0.7f, 0.6f}});

TEST_F(LocationHelpersTest, TheNearestRegionIsTheNearestOnScreen)
{
    EXPECT_NEAR(GetClosestPointOnEdgeIfOutside({Right, Upper}, {0.5f, 0.5f}, 1).value().x, 0.7f, 1e-6f);
    // At aspect 2 the gap to Right counts double, 0.2 * 2 = 0.4, so Upper with its 0.3 is now
    // nearer.
    EXPECT_NEAR(GetClosestPointOnEdgeIfOutside({Right, Upper}, {0.5f, 0.5f}, 2).value().y, 0.8f, 1e-6f);
}

TEST_F(LocationHelpersTest, AMissIsMeasuredInEveryUnit)
{
    Screen::SetDpi(160);
    // The gap of 0.2 on a canvas 800 wide is 160 pixels, which is one inch at 160 dpi. Relative
    // divides by the diagonal: 160 / 1000 = 0.16.
    const std::pair<UnitSpace, float> cases[] = {{UnitSpace::Relative, 0.16f}, {UnitSpace::ScreenPixels, 160},
        {UnitSpace::Inch, 1}, {UnitSpace::Centimeters, 2.54f}, {UnitSpace::Millimeters, 25.4f}};
    for (const auto& [units, expected] : cases)
        EXPECT_NEAR(GetShortestDistanceIfOutside({Right}, {0.5f, 0.5f}, {800, 600}, units).value(), expected, 1e-3f);
    // The tap (0, 0) must be a miss, since a hit would give no distance and need no unit.
    EXPECT_THROW(GetShortestDistanceIfOutside({Right}, {}, {800, 600}, UnitSpace(5)), ArgumentException);
}

const std::vector<Api::Polygon> RectangleAndTriangle{
    Region({{0, 0.2f}, {0.3f, 0.2f}, {0.3f, 0.5f}, {0, 0.5f}}), Region({{1, 0.4f}, {1, 1}, {0.8f, 1}})};

TEST_F(LocationHelpersTest, CornersAndPointsInsideAreHits)
{
    for (const Vector2 hit : {Vector2(0, 0.2f), {0.3f, 0.2f}, {0.3f, 0.5f}, {0, 0.5f}, {1, 0.4f}, {1, 1}, {0.8f, 1},
             {0.15f, 0.3f}, {0.9f, 0.9f}}) {
        EXPECT_FALSE(GetClosestPointOnEdgeIfOutside(RectangleAndTriangle, hit, 1.5f)) << hit.x << ", " << hit.y;
        EXPECT_FALSE(GetShortestDistanceIfOutside(RectangleAndTriangle, hit, {300, 200}, UnitSpace::Relative));
    }
}

TEST_F(LocationHelpersTest, AMissIsMeasuredToTheNearestPointOnScreen)
{
    const struct {
        std::vector<Api::Polygon> regions;
        Vector2 canvas, tap, nearest;
        float pixels, relative;
    } cases[] = {
        {{Region({{0, 0}, {1, 0}, {1, 1}, {0, 1}})}, {200, 100}, {1.5f, 0.5f}, {1, 0.5f}, 100, 0.4472f},
        {RectangleAndTriangle, {300, 200}, {1, 0}, {1, 0.4f}, 80, 0.2219f},
        {RectangleAndTriangle, {300, 200}, {0.5f, 0}, {0.3f, 0.2f}, 72.111f, 0.2f},
        {RectangleAndTriangle, {300, 200}, {0.4f, 0.3f}, {0.3f, 0.3f}, 30, 0.0832f},
        // A slanted edge of a wide picture: its nearest point in shares of width and height would be (0.5, 0.5),
        // 41.2 pixels away.
        {{Region({{0, 0}, {1, 0}, {0, 1}})}, {400, 100}, {0.6f, 0.6f}, {10 / 17.0f, 7 / 17.0f}, 19.403f, 0.0471f},
        // Not the picture's corner (0, 0), 84.9 pixels away.
        {{Region({{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}})}, {100, 100}, {0.6f, 0.6f}, {0.5f, 0.5f}, 14.142f, 0.1f},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.tap.x << ", " << each.tap.y);
        // Both functions must see the same shape of picture, or they could settle on different
        // nearest points.
        const float aspect = each.canvas.x / each.canvas.y;
        const Vector2 found = GetClosestPointOnEdgeIfOutside(each.regions, each.tap, aspect).value();
        EXPECT_LT(Vector2::Distance(found, each.nearest), 1e-5f) << found.x << ", " << found.y;
        const auto distance = [&](UnitSpace units) {
            return GetShortestDistanceIfOutside(each.regions, each.tap, each.canvas, units).value();
        };
        // The distance is taken on the canvas: the first case misses by 0.5 * 200 = 100 pixels,
        // and 100 over the diagonal of 223.6 gives 0.4472.
        EXPECT_NEAR(distance(UnitSpace::ScreenPixels), each.pixels, 1e-3f);
        EXPECT_NEAR(distance(UnitSpace::Relative), each.relative, 1e-4f);
    }
}

TEST_F(LocationHelpersTest, AHitOrAPictureWithoutRegionsHasNoDistance)
{
    EXPECT_FALSE(GetClosestPointOnEdgeIfOutside({Right, Upper}, {0.5f, 0.9f}, 1));
    // This tap lies on the left edge of Right, not at a corner, and is still a hit.
    EXPECT_FALSE(GetClosestPointOnEdgeIfOutside({Right, Upper}, {0.7f, 0.5f}, 1));
    EXPECT_THAT(TakeLog(LogType::Warning), testing::IsEmpty());
    // A region without points gives no distance either, but leaves one warning, unlike the two
    // hits before it.
    EXPECT_FALSE(GetClosestPointOnEdgeIfOutside({Region({})}, {0.5f, 0.5f}, 1));
    EXPECT_THAT(TakeLog(LogType::Warning), testing::SizeIs(1));
}

}
}
