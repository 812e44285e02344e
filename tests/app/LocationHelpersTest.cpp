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
