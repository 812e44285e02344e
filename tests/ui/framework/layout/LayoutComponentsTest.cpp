/*
 * Checks layout components by building small templates and comparing where the children end up.
 * Unless a test resizes it, the parent is 1000 by 500, and places are written as "x,y WxH" from
 * its top left corner, in child order. Several tests then change a size, a screen or the parent
 * and check that the layout follows. Glides are checked at chosen frames, since their heights
 * depend on the time passed.
 */
#include "ui/framework/layout/AspectRatio.h"
#include "ui/framework/layout/SizingTest.h"
#include "ui/framework/layout/SveldAxisAlignedLayoutGroup.h"
#include "ui/framework/layout/SveldContentSizeFitter.h"
#include "ui/framework/layout/SveldGridLayoutGroup.h"
#include "ui/framework/layout/SveldLayoutElement.h"

namespace Quorvane {
namespace {

using LayoutComponentsTest = SizingTest;

QByteArray Box(const QByteArray& sizes)
{
    return "\nSceneObject { SveldLayoutElement { " + sizes + " } }\n";
}

// The object itself must carry the layout element. Callers run frames before they read any size
// that depends on the new height.
void SetPreferredHeight(SceneObject* object, float height)
{
    object->GetComponent<SveldLayoutElement>()->setProperty("preferredHeight", height);
}

TEST_F(LayoutComponentsTest, RowsShareOutTheRoomInTheirFirstFrame)
{
    const QByteArray tight = "childForceExpandWidth: false; ";
    const QByteArray small = Box("preferredWidth: 100; preferredHeight: 50");
    // The first case shares the 600 left over equally: 100 + 300 and 300 + 300. Weights of 1 and 2
    // split 900 into 300 and 600. Where room is short, the minimums take 600 and the other 400
    // cover a third of the 1200 wanted beyond them, so the first child gets 200 + 1200 / 3 = 600.
    const struct {
        QByteArray group;
        QByteArray children;
        const char* expected;
    } cases[] = {
        {"", small + Box("preferredWidth: 300; flexibleHeight: 1"), "0,0 400x50 | 400,0 600x500"},
        {tight + "spacing: 20; padding: [10, 30, 5, 15]; childAlignment: TextAnchor.LowerRight", small + small,
            "750,435 100x50 | 870,435 100x50"},
        {tight, small + Box("flexibleWidth: 1") + Box("flexibleWidth: 2"), "0,0 100x50 | 100,0 300x0 | 400,0 600x0"},
        {tight, Box("minWidth: 200; preferredWidth: 1400") + Box("minWidth: 400"), "0,0 600x0 | 600,0 400x0"},
        {"childAlignment: TextAnchor.MiddleCenter", Box("minWidth: 1200; minHeight: 600"), "0,-50 1200x600"},
        {"childControlWidth: false; childControlHeight: false; childAlignment: TextAnchor.MiddleCenter",
            "SceneObject { sizeDelta: '100,40' }\nSceneObject { sizeDelta: '300,60' }",
            "150,230 100x40 | 550,220 300x60"},
        {"spacing: 50", Box("ignoreLayout: true") + "SceneObject { active: false }" + small,
            "0,0 1000x500 | 0,0 1000x500 | 0,0 1000x50"},
    };
    // Children whose size is not controlled are centred in their slots: with slots 400 and 600
    // wide they start at (400 - 100) / 2 = 150 and 400 + (600 - 300) / 2 = 550. Ignored and
    // inactive children take neither room nor spacing.
    for (const auto& [group, children, expected] : cases)
        EXPECT_EQ(ChildPlaces(Make("SveldHorizontalLayoutGroup { " + group + " }\n" + children)), expected);
}

TEST_F(LayoutComponentsTest, NestedGroupsSettleWithinTheFrameOfAChange)
{
    SceneObject* page = Make(R"(
        SveldVerticalLayoutGroup { spacing: 10; childControlHeight: false }
        SveldContentSizeFitter { verticalFit: SveldContentSizeFitter.PreferredSize }
        SceneObject {
            SveldVerticalLayoutGroup { padding: 100 }
            SveldContentSizeFitter { verticalFit: SveldContentSizeFitter.PreferredSize }
            SceneObject { name: "box"; SveldLayoutElement { preferredHeight: 50 } }
            SceneObject { SveldAspectRatioFitter { aspectMode: SveldAspectRatioFitter.WidthControlsHeight; aspectRatio: 4 } }
        }
        SceneObject { SizeDeltaSizer { height: 30 } })");
    // The inner group needs 200 of padding, 50 for the box and 800 / 4 = 200 for the aspect child;
    // the outer one adds a gap of 10 and the sizer's 30.
    EXPECT_EQ(ChildPlaces(page), "0,0 1000x450 | 0,460 1000x30");
    EXPECT_EQ(page->Size().y, 490);

    SetPreferredHeight(page->Find("box"), 150);
    Frames();
    EXPECT_EQ(page->Size().y, 590);
    page->Find("box")->Destroy();
    Frames();
    EXPECT_EQ(page->Size().y, 440);
}

TEST_F(LayoutComponentsTest, TheTrackerTellsAGroupOfAChildThatResizesItself)
{
    SceneObject* column = Make(R"(
        SveldVerticalLayoutGroup { childControlHeight: false }
        SceneObject { TransformChangeTracker {} }
        SceneObject {})");
    // The group does not control heights, so it depends on the child's tracker to learn of this
    // change.
    column->Children()[0]->SetSizeDelta({1000, 70});
    Frames();
    EXPECT_EQ(ChildPlaces(column), "0,0 1000x70 | 0,70 1000x0");
}

TEST_F(LayoutComponentsTest, ComponentsFollowTheConfigurationThereAndBack)
{
    SceneObject* page = Make(R"(
        SveldAxisAlignedLayoutGroup {
            configs: ({ Landscape: { orientation: SveldAxisAlignedLayoutGroup.Horizontal } })
            orientation: SveldAxisAlignedLayoutGroup.Vertical
            childForceExpandHeight: true
        }
        SveldLocator { configs: ({ Landscape: { sizeDelta: "800,100" } }) }
        GameObjectActivator { inactiveObjects: [extra, null]; configs: ({ Landscape: { activeObjects: extra, inactiveObjects: [] } }) }
        SceneObject {}
        SceneObject { SveldLayoutElement { configs: ({ Landscape: { flexibleWidth: 2 } }) } }
        SceneObject { id: extra; name: "extra" })");
    // With the extra object inactive, two children share the height of 500.
    const auto expectPortrait = [page] {
        EXPECT_EQ(Place(page->Children()[1]), "0,250 1000x250");
        EXPECT_FALSE(page->Find("extra")->IsActiveSelf());
    };
    expectPortrait();
    SetScreen({1920, 1080});
    // The extra object is active now, so weights of 1, 2 and 1 split the width of 800.
    EXPECT_EQ(ChildPlaces(page), "0,0 200x100 | 200,0 400x100 | 600,0 200x100");
    SetScreen({1080, 1920});
    expectPortrait();

    // Set while the Landscape configuration does not apply, the orientation outlasts the next
    // change of screen.
    page->GetComponent<SveldAxisAlignedLayoutGroup>()->SetOrientation(LayoutGroup::Axis::Horizontal);
    SetScreen({540, 960});
    EXPECT_EQ(Place(page->Children()[1]), "500,0 500x500");
}

TEST_F(LayoutComponentsTest, GridsFillFromTheirCorner)
{
    // Two cells of 490 and a gap of 20 fill 1000 exactly and still count as two columns. From the
    // lower right corner, the block of 800 by 200 is centred at 100,150 and then filled leftwards
    // and upwards from 500,250. With two fixed rows, fitting changes only the height, to 500 / 2 =
    // 250.
    const std::pair<QByteArray, const char*> cases[] = {
        {"cellSize: '490,100'; spacing: 20", "0,0 490x100 | 510,0 490x100 | 0,120 490x100"},
        {"cellSize: '400,100'; startCorner: SveldGridLayoutGroup.LowerRight; childAlignment: TextAnchor.MiddleCenter",
            "500,250 400x100 | 100,250 400x100 | 500,150 400x100"},
        {"cellSize: 200; startAxis: SveldGridLayoutGroup.Vertical", "0,0 200x200 | 0,200 200x200 | 200,0 200x200"},
        {"constraint: SveldGridLayoutGroup.FixedRowCount; constraintCount: 2; fit: true",
            "0,0 100x250 | 100,0 100x250 | 0,250 100x250"},
        {"constraint: SveldGridLayoutGroup.FixedColumnCount; constraintCount: 3; fit: true; padding: 20; spacing: 20",
            "20,20 300x100 | 340,20 300x100 | 660,20 300x100"},
    };
    for (const auto& [grid, expected] : cases)
        EXPECT_EQ(ChildPlaces(Make("SveldGridLayoutGroup { " + grid + " }" + Box("").repeated(3))), expected);
}

TEST_F(LayoutComponentsTest, AGridAsksForItsRowsAndFitsItsCellsOnRequest)
{
    SceneObject* object = Make(R"(
        SveldGridLayoutGroup { constraint: SveldGridLayoutGroup.FixedColumnCount; spacing: "0,10" }
        SveldContentSizeFitter { verticalFit: SveldContentSizeFitter.MinSize })"
        + Box("").repeated(5));
    // Five cells in two columns make three rows: 3 * 100 + 2 * 10 = 320.
    EXPECT_EQ(object->Size().y, 320);
    auto* grid = object->GetComponent<SveldGridLayoutGroup>();
    // Fitting and the later change of width both act at once, with no frame in between: 1000 / 2 =
    // 500, then 600 / 2 = 300.
    grid->SetFit(true);
    EXPECT_EQ(grid->CellSize(), Vector2(500, 100));
    object->SetSizeDelta({600, 0});
    EXPECT_EQ(grid->CellSizer().LastCalculatedSize(), Vector2(300, 100));
}

TEST_F(LayoutComponentsTest, AspectFittersFollowTheirParent)
{
    const auto child = [](const QByteArray& mode, const QByteArray& ratio) {
        return "SceneObject { SveldAspectRatioFitter { aspectMode: SveldAspectRatioFitter." + mode
            + "; aspectRatio: " + ratio + " } }\n";
    };
    // A ratio that is NaN acts as 1, so the last child lands where the first does. The enveloping
    // child overhangs evenly on both sides: (500 - 1000) / 2 = -250.
    SceneObject* parent = Make(child("FitInParent", "1") + child("EnvelopeParent", "1")
        + child("HeightControlsWidth", "0.5") + child("FitInParent", "NaN"));
    EXPECT_EQ(ChildPlaces(parent), "250,0 500x500 | 0,-250 1000x1000 | 375,0 250x500 | 250,0 500x500");
    parent->SetSizeDelta({200, 400});
    Frames();
    EXPECT_EQ(ChildPlaces(parent), "0,100 200x200 | -100,0 400x400 | 0,0 200x400 | 0,100 200x200");
}

TEST_F(LayoutComponentsTest, FittersPadAndThenClamp)
{
    // Padding is added before the limits apply: 350 + 20 = 370, then cut to 300. A maxHeight
    // changes nothing here, since only the width is fitted.
    const std::pair<QByteArray, float> cases[] = {{"padding: '20,0'", 370}, {"padding: '20,0'; maxWidth: 300", 300},
        {"padding: -100", 250}, {"minWidth: 400; maxHeight: 10", 400}};
    for (const auto& [fitter, width] : cases) {
        const SceneObject* object =
            Make("SveldLayoutElement { preferredWidth: 350 }\n"
                 "SveldContentSizeFitter { horizontalFit: SveldContentSizeFitter.PreferredSize; "
                + fitter + " }");
        EXPECT_EQ(object->Size(), Vector2(width, 500));
    }
}

TEST_F(LayoutComponentsTest, AFitterFollowsATrackedSourceWithoutAnimation)
{
    SceneObject* view = Make(R"(
        id: view
        SveldContentSizeFitter { verticalFit: SveldContentSizeFitter.PreferredSize; source: content; maxHeight: 300; isAnimated: true }
        SceneObject {
            id: content
            SveldVerticalLayoutGroup { padding: 10 }
            SveldContentSizeFitter { verticalFit: SveldContentSizeFitter.PreferredSize }
            SizeChangeTracker { affectedObjects: [null, view] }
            SceneObject { name: "box"; SveldLayoutElement { preferredHeight: 100 } }
        })");
    EXPECT_EQ(view->Size().y, 120);
    // The content grows to 900 + 20 = 920 and its tracker, which tolerates a null in its list,
    // passes this on to the view. The view stops at its own maximum and gets there without a
    // glide, although isAnimated is set.
    SetPreferredHeight(view->Find("box"), 900);
    Frames();
    EXPECT_EQ(view->Size().y, 300);
    EXPECT_EQ(view->Children()[0]->Size().y, 920);
}

TEST_F(LayoutComponentsTest, AnAnimatedFitterGlidesAndThenCatchesUp)
{
    SceneObject* object = Make(R"(
        SveldLayoutElement { preferredWidth: 1000; preferredHeight: 100 }
        SveldContentSizeFitter {
            horizontalFit: SveldContentSizeFitter.PreferredSize; verticalFit: SveldContentSizeFitter.PreferredSize
            isAnimated: true; animationTime: 0.25
        })");
    EXPECT_EQ(object->Size().y, 500);
    // The heights fit the curve 3t² - 2t³. Four frames are a quarter of the animation time, so t =
    // 0.25 gives 0.15625, and 500 - 400 * 0.15625 = 437.5.
    Frames(4);
    EXPECT_FLOAT_EQ(object->Size().y, 437.5f);
    // A running glide keeps its old target: at t = 0.5 the height is halfway from 500 to 100, not
    // to 200. Once that glide is over, the fitter takes the new height in one step.
    SetPreferredHeight(object, 200);
    Frames(4);
    EXPECT_FLOAT_EQ(object->Size().y, 300);
    Frames(9);
    EXPECT_EQ(object->Size().y, 200);

    SetPreferredHeight(object, 400);
    // Nine frames give eight frames of progress, half the glide from 200 to 400.
    Frames(9);
    EXPECT_FLOAT_EQ(object->Size().y, 300);
    // Switching the object off in the middle of a glide must not leave it stuck at a height in
    // between.
    object->SetActive(false);
    object->SetActive(true);
    Advance(0.5);
    EXPECT_EQ(object->Size().y, 400);
}

TEST(AspectRatioTest, HasValuesAndTexts)
{
    // Ratios are width over height, and 21:9 stands for 64:27, so the portrait value is 27 / 64 =
    // 0.421875.
    EXPECT_EQ(GetRatioValue(AspectRatio::Portrait21To9), 0.421875f);
    EXPECT_EQ(ToShortString(AspectRatio::Landscape21To9), "21:9 (64:27)");
    EXPECT_EQ(ToShortDetailedString(AspectRatio::Landscape16To9), "16:9\t= 1.78");
    EXPECT_EQ(ToShortDetailedString(AspectRatio::_), "↑ Portrait    ↓ Landscape");
    EXPECT_THROW(GetRatioValue(static_cast<AspectRatio>(15)), ArgumentException);
    EXPECT_THROW(ToShortDetailedString(static_cast<AspectRatio>(-1)), ArgumentException);
}

}
}
