/*
 * Checks how sizes made for a reference screen are turned into sizes for the current one, from
 * single rules up to components in a template. The reference is 1080 by 1920 in portrait and 1920
 * by 1080 in landscape. A rule yields a factor, the size is multiplied by it and then clamped, and
 * components apply the result again when the screen changes.
 */
#include "ui/framework/layout/SizingTest.h"
#include "ui/framework/layout/SveldLayoutElement.h"
#include "ui/framework/sizing/RectTransformExtensions.h"

namespace Quorvane {
namespace {

using SizesTest = SizingTest;

TEST_F(SizesTest, RulesGiveTheWeightedMeanOfTheirComparisons)
{
    using enum ImpactMode;
    Screen::SetDpi(192);
    SetScreen({810, 960});
    // The ratios to the reference are 0.75 for width, 0.5 for height and 2 for dpi. Weights that
    // sum to less than 1 are filled up with the factor 1: 0.5 * 0.5 + 0.5 * 1 = 0.75. Larger sums
    // are divided out: (1 * 0.5 + 0.25 * 2) / 1.25 = 0.8. The exponent applies last.
    const std::pair<SizeModifierCollection, float> cases[] = {
        {{{{PixelHeight, 1}}}, 0.5f},
        {{{{PixelHeight, 0.5f}}}, 0.75f},
        {{{{PixelHeight, 1}, {PixelWidth, 1}}}, 0.625f},
        {{{{PixelHeight, 1}, {Dpi, 0.25f}}}, 0.8f},
        {{{{AspectRatio, 1}}}, 1.5f},
        {{{{InverseAspectRatio, 1}}}, 2.0f / 3},
        {{{{PixelHeight, 1}}, 2}, 0.25f},
        {{{}, 2}, 1},
        {{{{PixelHeight, 0}}}, 1},
        {{{{StaticMethod1, 0}}}, std::sqrt(0.375f)},
        {{{{StaticMethod2, 1}}}, 1},
    };
    for (int index = 0; const auto& [rule, factor] : cases)
        EXPECT_NEAR(rule.CalculateFactor(nullptr, {}), factor, 1e-5) << "case " << index++;
}

TEST_F(SizesTest, SizesAreClampedRoundedAndCanBeSetBack)
{
    SetScreen({540, 1440});
    FloatSizeModifier size(40, 35, 50);
    EXPECT_EQ(size.CalculateSize(nullptr), 35);
    // Setting a size works backwards, 60 / 0.75 = 80, and is not held to the maximum of 50.
    size.SetSize(nullptr, 60);
    EXPECT_FLOAT_EQ(size.OptimizedSize, 80);
    EXPECT_EQ(size.LastCalculatedSize(), 60);

    // Halves round to the even number: 7.5 becomes 8 and 6.5 becomes 6.
    MarginSizeModifier margin({15, 13, 4, 100}, {}, {9, 9, 9, 9});
    EXPECT_EQ(margin.CalculateSize(nullptr).ToString(), "(left: 8, right: 6, top: 2, bottom: 9)");
    // A vector lists left, top, right, bottom, while the constructor takes left, right, top,
    // bottom. Fractions are cut off towards zero.
    EXPECT_EQ(Margin(Vector4{1.9f, 2, 3, -4.9f}), Margin(1, 3, 2, -4));
}

TEST_F(SizesTest, TemplateSizesFollowTheAppsRuleUnlessTheySayOtherwise)
{
    // With no scaling of its own, a size uses the geometric mean of both ratios: 144 * sqrt(1 *
    // 1.25) = 161. An empty scaling switches this off.
    const struct {
        const char* size;
        Vector2 screen;
        float expected;
    } cases[] = {
        {"144", {720, 1280}, 96},
        {"144", {450, 800}, 60},
        {"144", {1080, 2400}, 161},
        {"5000", {1600, 2560}, 7027.3f},
        {"({ size: 144, min: 100 })", {720, 1280}, 100},
        {"({ size: 144, max: 150 })", {1600, 2560}, 150},
        {"({ size: 144, scaling: {} })", {720, 1280}, 144},
        {"({ size: 100, scaling: { PixelWidth: 0.5 }, exponent: 2 })", {540, 1920}, 56.25f},
        {"({ size: 144, configs: { Landscape: 90 } })", {720, 1280}, 96},
        {"({ size: 144, configs: { Landscape: { size: 90, scaling: 'PixelHeight' } } })", {1280, 720}, 60},
    };
    for (const auto& [size, screen, expected] : cases) {
        // The element is built at the reference size first, so the test also covers following a
        // later change of screen.
        SetScreen({1080, 1920});
        auto* element =
            Make("SveldLayoutElement { preferredHeight: " + QByteArray(size) + " }")->GetComponent<LayoutElement>();
        SetScreen(screen);
        EXPECT_NEAR(element->PreferredSize(1), expected, 0.05) << size;
        EXPECT_EQ(element->PreferredSize(0), -1);
        EXPECT_EQ(element->MinSize(1), -1);
        EXPECT_EQ(element->FlexibleSize(1), -1);
    }
}

TEST_F(SizesTest, SlipsInATemplateAreReported)
{
    for (const char* slip : {"padding: [1, 2]", "spacing: 'wide'", "spacing: ({ size: 1, maximum: 2 })",
             "spacing: ({ size: 1, scaling: 'Height' })", "configs: ({ Landscape: { vertical: true } })"}) {
        Make("SveldAxisAlignedLayoutGroup { " + QByteArray(slip) + " }");
        // A slip must not stop the build by throwing; it leaves exactly one logged exception.
        EXPECT_EQ(TakeLog(LogType::Exception).size(), 1) << slip;
    }
}

TEST_F(SizesTest, SizersKeepOnlyWhatTheyAreGiven)
{
    SceneObject* object = Make("SizeDeltaSizer { width: 300 }\nTransformScaler { scale: '3,6,1' }");
    SetScreen({540, 960});
    EXPECT_EQ(object->SizeDelta(), Vector2(150, 500));
    EXPECT_EQ(object->LocalScale(), (Vector3{1.5f, 3, 0.5f}));
    // The sizer takes back its width at once but leaves the height, which it was not given.
    object->SetSizeDelta({1, 2});
    EXPECT_EQ(object->SizeDelta(), Vector2(150, 2));
}

TEST_F(SizesTest, ScaledRectsPinAndStretch)
{
    SceneObject* page = Make(R"(
        SceneObject { ScaledRect { margins: [10, 20, 30, -40] } }
        SceneObject { ScaledRect { anchor: TextAnchor.LowerCenter; height: 144; margins: [60, 60, 0, 40] } }
        SceneObject { ScaledRect { anchor: TextAnchor.UpperRight; width: 96; height: 48; offset: "-30,-20" } }
        SceneObject { anchorMax: "0,1"; pivot: "0,0"; anchoredPosition: "7,0"; ScaledRect { width: 100 } })",
        true);
    SetScreen({540, 960});
    // All values are halved, and margins run left, right, top, bottom. In the second rectangle the
    // side margins set the width, 540 - 30 - 30 = 480; the last one keeps its own position and
    // full height.
    EXPECT_EQ(ChildPlaces(page), "5,15 525x965 | 30,868 480x72 | 477,10 48x24 | 7,0 50x960");
    EXPECT_EQ(ToScreenRect(*page->Children()[2]), (Rect{{477, 10}, {48, 24}}));
    // With the flag set, y counts from the bottom edge: 960 - 10 - 24 = 926.
    EXPECT_EQ(ToScreenRect(*page->Children()[2], true), (Rect{{477, 926}, {48, 24}}));
}

TEST_F(SizesTest, AnchorsFollowOtherObjectsWhateverTheParentsPivot)
{
    SceneObject* page = Make(R"(
        SceneObject { id: header; anchorMin: "0.2,0.8"; anchorMax: "0.6,1" }
        SceneObject {
            AnchorOverride { references: [{ reference: header, maxY: "LowerLeft", minX: "Center" }, { minY: "Center" }] }
        })");
    // The left edge takes the header's centre, 400, and the top edge its lower side, 100 from the
    // top. The second entry names no reference and is ignored, so the bottom stays at the parent's
    // edge.
    EXPECT_EQ(Place(page->Children()[1]), "400,100 600x400");
    page->Children()[0]->SetAnchorMin({0.2f, 0.5f});
    Frames();
    EXPECT_EQ(Place(page->Children()[1]), "400,250 600x250");
}

}
}
