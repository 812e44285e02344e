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

const Api::Polygon Upper = Region({{0.4f, 0.8f}, {0.6f, 0.8f}, {0.6f, 1.0f}, {0.4f, 1.0f}});
const Api::Polygon Right = Region({{0.7f, 0.4f}, {1.0f, 0.4f}, {1.0f, 0.6f}, {0.7f, 0.6f}});

TEST_F(LocationHelpersTest, TheNearestRegionIsTheNearestOnScreen)
{
    EXPECT_NEAR(GetClosestPointOnEdgeIfOutside({Right, Upper}, {0.5f, 0.5f}, 1).value().x, 0.7f, 1e-6f);
    EXPECT_NEAR(GetClosestPointOnEdgeIfOutside({Right, Upper}, {0.5f, 0.5f}, 2).value().y, 0.8f, 1e-6f);
}

TEST_F(LocationHelpersTest, AMissIsMeasuredInEveryUnit)
{
    Screen::SetDpi(160);
    const std::pair<UnitSpace, float> cases[] = {{UnitSpace::Relative, 0.16f}, {UnitSpace::ScreenPixels, 160},
        {UnitSpace::Inch, 1}, {UnitSpace::Centimeters, 2.54f}, {UnitSpace::Millimeters, 25.4f}};
    for (const auto& [units, expected] : cases)
        EXPECT_NEAR(GetShortestDistanceIfOutside({Right}, {0.5f, 0.5f}, {800, 600}, units).value(), expected, 1e-3f);
    EXPECT_THROW(GetShortestDistanceIfOutside({Right}, {}, {800, 600}, UnitSpace(5)), ArgumentException);
}

TEST_F(LocationHelpersTest, CornersAreHitsAndPixelsFollowTheCanvasInBothDirections)
{
    const std::vector<Api::Polygon> regions{
        Region({{0, 0.2f}, {0.3f, 0.2f}, {0.3f, 0.5f}, {0, 0.5f}}), Region({{1, 0.4f}, {1, 1}, {0.8f, 1}})};
    for (const Vector2 hit : {Vector2(0, 0.2f), {0.3f, 0.2f}, {0.3f, 0.5f}, {0, 0.5f}, {1, 0.4f}, {1, 1}, {0.8f, 1},
             {0.15f, 0.3f}, {0.9f, 0.9f}}) {
        EXPECT_FALSE(GetClosestPointOnEdgeIfOutside(regions, hit, 1.5f)) << hit.x << ", " << hit.y;
        EXPECT_FALSE(GetShortestDistanceIfOutside(regions, hit, {300, 200}, UnitSpace::Relative));
    }
    const std::pair<Vector2, Vector2> misses[] = {
        {{1, 0}, {1, 0.4f}}, {{0.5f, 0}, {0.3f, 0.2f}}, {{0.4f, 0.3f}, {0.3f, 0.3f}}};
    for (const auto& [miss, nearest] : misses) {
        const Vector2 found = GetClosestPointOnEdgeIfOutside(regions, miss, 1.5f).value();
        EXPECT_LT(Vector2::Distance(found, nearest), 1e-6f) << found.x << ", " << found.y;
    }
    const auto pixels = [&](Vector2 miss) {
        return GetShortestDistanceIfOutside(regions, miss, {300, 200}, UnitSpace::ScreenPixels).value();
    };
    EXPECT_NEAR(pixels({1, 0}), 80, 1e-3f);
    EXPECT_NEAR(pixels({0.4f, 0.3f}), 30, 1e-3f);
}

TEST_F(LocationHelpersTest, AHitOrAPictureWithoutRegionsHasNoDistance)
{
    EXPECT_FALSE(GetClosestPointOnEdgeIfOutside({Right, Upper}, {0.5f, 0.9f}, 1));
    EXPECT_FALSE(GetClosestPointOnEdgeIfOutside({Right, Upper}, {0.7f, 0.5f}, 1));
    EXPECT_THAT(TakeLog(LogType::Warning), testing::IsEmpty());
    EXPECT_FALSE(GetClosestPointOnEdgeIfOutside({Region({})}, {0.5f, 0.5f}, 1));
    EXPECT_THAT(TakeLog(LogType::Warning), testing::SizeIs(1));
}

}
}
