/*
 * Checks when pictures rebuild their mesh, how fades, curves and animators move over time, what
 * pointers can hit and which pixels get painted. The tests on GraphicTest step frames or time and
 * read the state of the objects. Those on PaintingTest take a screenshot and sample it through At.
 * SpriteCacheTest needs no fixture: it calls the static cache directly and clears it at the end.
 */
#include "host/animation/Animator.h"
#include "host/app/Assets.h"
#include "host/graphics/CanvasGroup.h"
#include "host/graphics/Image.h"
#include "host/graphics/RawImage.h"
#include "host/graphics/SpriteCache.h"
#include "host/graphics/rendering/GpuTextures.h"
#include "support/InlineTemplate.h"
#include "support/WindowTest.h"

namespace Quorvane {
namespace {

SceneObject* Box(Vector2 size, const QString& body)
{
    return BuildBox(size, body, "Veltaro.Host");
}

// Counts the requests for a mesh and adds no vertices, so rebuilds is the number of times the
// picture was redone.
class CountingGraphic : public Image {
public:
    void OnPopulateMesh(VertexHelper&) override { ++rebuilds; }
    int rebuilds = 0;
};

using GraphicTest = HostTest;

TEST_F(GraphicTest, IsRebuiltOnceForManyChangesAndNeverWhileStillOrOff)
{
    SceneObject* object = SceneObject::Create("Card");
    auto* graphic = object->AddComponent<CountingGraphic>();
    graphic->SetColor(Color::Black());
    object->SetSizeDelta({-10, -10});
    Frames(3);
    // Black is the colour already set, and a move leaves the size alone, so neither asks for a new
    // mesh.
    graphic->SetColor(Color::Black());
    object->SetAnchoredPosition({5, 5});
    Frames();
    EXPECT_EQ(graphic->rebuilds, 1);

    graphic->SetColor(Color::Magenta());
    object->SetActive(false);
    Frames();
    EXPECT_EQ(graphic->rebuilds, 1);
    object->SetActive(true);
    Frames();
    EXPECT_EQ(graphic->rebuilds, 2);
}

TEST_F(GraphicTest, CrossFadesReplaceEachOtherAndEndAtTheirTargetWhenCutOff)
{
    auto* image = SceneObject::Create("Card")->AddComponent<Image>();
    // With false as the last argument the fade leaves alpha alone: halfway from white to
    // transparent black the colours are 0.5, but alpha is still 1.
    image->CrossFadeColor({0, 0, 0, 0}, 1, false);
    Advance(0.5);
    EXPECT_EQ(image->Tint(), Color(0.5f, 0.5f, 0.5f, 1));

    // The alpha fade takes the place of the colour fade, which would otherwise have brought the
    // colours down to 0.25. Switching the object off jumps to the target alpha of 0.
    image->CrossFadeAlpha(0, 0.5f);
    Advance(0.25);
    EXPECT_EQ(image->Tint(), Color(0.5f, 0.5f, 0.5f, 0.5f));
    image->Object()->SetActive(false);
    EXPECT_EQ(image->Tint(), Color(0.5f, 0.5f, 0.5f, 0));

    // On an object that is off a fade lands on its target at once. The image's own colour is
    // separate from the tint.
    image->CrossFadeColor(Color::White(), 1);
    EXPECT_EQ(image->Tint(), Color::White());
    EXPECT_EQ(image->GetColor(), Color::White());
}

TEST_F(GraphicTest, MasksAndGroupsAboveDecideWhatPointersReach)
{
    SceneObject* mask =
        Box({100, 100}, R"(RectMask {} CanvasGroup {} SceneObject { anchoredPosition: "50,0"; SceneImage {} })");
    const auto* image = mask->GetComponentInChildren<Image>();
    auto* group = mask->GetComponent<CanvasGroup>();
    // The image is shifted by 50 and spans 50 to 150, while the mask ends at 100: 75 lies in both,
    // 25 misses the image, and 125 is in the image but cut off by the mask.
    EXPECT_TRUE(image->Raycast({75, 50}));
    EXPECT_FALSE(image->Raycast({25, 50}));
    EXPECT_FALSE(image->Raycast({125, 50}));

    int changes = 0;
    CanvasGroup::InteractionChanged().Connect(this, [&changes](SceneObject*) { ++changes; });
    group->SetBlocksRaycasts(false);
    group->SetInteractable(false);
    EXPECT_FALSE(image->Raycast({75, 50}));
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(image->Object()));

    // A disabled group counts as absent, so both of its blocks lapse.
    group->SetEnabled(false);
    EXPECT_TRUE(image->Raycast({75, 50}));
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(image->Object()));
    EXPECT_EQ(changes, 2);
}

TEST_F(GraphicTest, AMissingPictureIsReportedAndLeavesAPlainRectangle)
{
    const auto* image = Box({10, 10}, R"(SceneImage { icon: "no-such-icon" })")->GetComponent<Image>();
    Frames();
    EXPECT_THAT(
        TakeLog(LogType::Error), testing::ElementsAre("The picture 'icons/no-such-icon.svg' could not be loaded."));
    EXPECT_EQ(image->Mesh().Vertices().size(), 4u);
}

TEST_F(GraphicTest, CurvesInterpolateAndWrap)
{
    struct Case {
        WrapMode mode;
        float slope;
        float time;
        float value;
    };
    // Slope 2 makes a straight line from 0 at time 1 to 4 at time 3, so 1.5 gives 1. Slope 0
    // eases: a quarter of the way gives 4 * 0.15625 = 0.625. Loop moves 3.5 back by the length 2
    // to 1.5, giving 1, while PingPong mirrors it at 3 to 2.5, giving 3.
    for (const auto [mode, slope, time, value] : {Case{WrapMode::Clamp, 2, 1.5f, 1}, {WrapMode::Clamp, 0, 1.5f, 0.625f},
             {WrapMode::Clamp, 2, 0, 0}, {WrapMode::Clamp, 2, 9, 4}, {WrapMode::Loop, 2, 3.5f, 1},
             {WrapMode::Loop, 2, 0.5f, 3}, {WrapMode::PingPong, 2, 3.5f, 3}, {WrapMode::PingPong, 2, 0.5f, 1}}) {
        AnimationCurve curve;
        curve.SetKeys({{3, 4, slope, slope}, {1, 0, slope, slope}});
        curve.PreWrapMode = curve.PostWrapMode = mode;
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << static_cast<int>(mode) << " at " << time;
    }
}

TEST_F(GraphicTest, AnAnimatorLoopsItsDefaultTrackUntilATriggerTakesOver)
{
    SceneObject* object = Box({10, 10}, R"(id: box
        Animator {
            AnimationTrack { target: box; targetProperty: "angle"; keys: [[0, 0, 64], [1, 64, 64]]; postWrapMode: WrapMode.Loop }
            AnimationTrack { trigger: "Rest"; target: box; targetProperty: "angle"; keys: [[0, 5], [0.5, 7]] }
        })");
    auto* animator = object->GetComponent<Animator>();
    animator->SetTrigger("Rest");
    animator->ResetTrigger("Rest");
    // The track turns 64 degrees a second and loops after one second. The first frame starts it at
    // 0, so 81 frames make 80 steps; at 1/64 s each that is 0.25 s into the second loop, or 16
    // degrees.
    Frames(64 + 17);
    EXPECT_FLOAT_EQ(object->Angle(), 16);

    animator->SetTrigger("Rest");
    Advance(1);
    EXPECT_EQ(object->Angle(), 7);
}

class PaintingTest : public WindowTest {
protected:
    /// The colour at a world point.
    static QColor At(const QImage& shot, QPoint point)
    {
        // Rows count down from the top while world y counts up: in a shot 100 high, y 0 is row 99.
        return shot.pixelColor(point.x(), shot.height() - 1 - point.y());
    }
};

TEST_F(PaintingTest, ImagesCoverTheRightPixels)
{
    struct Case {
        QString image;
        std::vector<QPoint> covered;
        std::vector<QPoint> free;
    };
    // A radius is held to half the shorter side, here 50: pixel (16, 16) is 47.4 from the corner's
    // centre and is painted, (13, 13) is 51.6 away and is not. A fill of 0.25 over a width of 200
    // ends after pixel 49. A radial fill runs clockwise from the top, so 0.4 covers 144 degrees;
    // reversed, it runs the other way.
    const Case cases[] = {
        {"radius: 30", {{0, 50}, {199, 50}, {100, 0}, {100, 99}, {10, 10}}, {{7, 7}, {192, 92}, {200, 50}, {100, 100}}},
        {"radius: 9999", {{1, 50}, {50, 1}, {16, 16}}, {{13, 13}}},
        {"outline: 4", {{0, 0}, {3, 50}, {100, 96}}, {{4, 50}, {10, 50}, {100, 95}, {100, 50}}},
        {"radius: 9999; outline: 10", {{5, 50}, {100, 5}}, {{12, 50}, {100, 50}}},
        {"radius: 1; type: SceneImage.Filled; fillAmount: 0.25", {{49, 50}}, {{50, 50}}},
        {"radius: 1; type: SceneImage.Filled; fillAmount: 0.25; fillMethod: SceneImage.Vertical; fillReversed: true",
            {{9, 75}}, {{9, 74}}},
        {"radius: 1; type: SceneImage.Filled; fillAmount: 0.4; fillMethod: SceneImage.Radial",
            {{101, 98}, {198, 98}, {198, 2}}, {{98, 98}, {110, 2}}},
        {"radius: 1; type: SceneImage.Filled; fillAmount: 0.25; fillMethod: SceneImage.Radial; fillReversed: true",
            {{2, 98}}, {{2, 48}, {102, 98}}},
        {"icon: 'chevron-up'", {{50, 64}, {22, 36}}, {{50, 36}, {150, 50}}},
    };
    for (const auto& [image, covered, free] : cases) {
        SceneObject* box = Box({200, 100}, "SceneImage { color: 'black'; " + image + " }");
        const QImage shot = Screenshot();
        for (const QPoint point : covered)
            EXPECT_EQ(At(shot, point).red(), 0) << image.toStdString() << " at " << point.x() << "," << point.y();
        for (const QPoint point : free)
            EXPECT_EQ(At(shot, point).red(), 255) << image.toStdString() << " at " << point.x() << "," << point.y();
        box->DestroyImmediately();
    }
}

TEST_F(PaintingTest, ChildrenLieOnTopAndTintsGroupsAndMasksApply)
{
    SceneObject* back = Box({100, 100}, R"(SceneImage { color: "red" } RectMask {}
        SceneObject { anchoredPosition: "50,0"; SceneImage {} CanvasGroup { alpha: 0.6 } })");
    back->Children()[0]->GetComponent<Image>()->SetTint({0, 0, 1});
    QImage shot = Screenshot();
    EXPECT_EQ(At(shot, {25, 50}), QColor(255, 0, 0));
    // Blue at 0.6 over red leaves 255 * 0.4 = 102 of the red and adds 255 * 0.6 = 153 of blue.
    EXPECT_EQ(At(shot, {75, 50}), QColor(102, 0, 153));
    EXPECT_EQ(At(shot, {125, 50}), QColor(Qt::white));

    back->GetComponent<Image>()->SetEnabled(false);
    back->Children()[0]->GetComponent<Image>()->SetTint({});
    shot = Screenshot();
    EXPECT_EQ(At(shot, {25, 50}), QColor(Qt::white));
    EXPECT_EQ(At(shot, {75, 50}), QColor(Qt::white));
}

TEST_F(PaintingTest, ATextureIsUprightSharedAndFreedWithItsLastUser)
{
    const auto texture = std::make_shared<Texture>(1, 2);
    texture->SetPixel(0, 0, {1, 0, 0});
    texture->SetPixel(0, 1, {0, 0, 1});
    texture->SetSampling({.smooth = false});
    SceneObject* boxes[] = {Box({100, 100}, "RawImage {}"), Box({100, 100}, "RawImage { preserveAspect: true }")};
    for (SceneObject* box : boxes)
        box->GetComponent<RawImage>()->SetTexture(texture);

    // Both boxes lie in the same place. The second keeps the texture's shape and is only 50 wide,
    // so the samples at 75 show the first.
    const QImage both = Screenshot();
    EXPECT_EQ(At(both, {75, 25}), QColor(Qt::red));
    EXPECT_EQ(At(both, {75, 75}), QColor(Qt::blue));
    EXPECT_EQ(GpuTextures::Count(), 1);

    boxes[0]->DestroyImmediately();
    const QImage fitted = Screenshot();
    EXPECT_EQ(At(fitted, {25, 25}), QColor(Qt::red));
    EXPECT_EQ(At(fitted, {75, 25}), QColor(Qt::white));

    // The test still holds the texture itself, so the count falls to 0 because nothing shows it
    // any more.
    boxes[1]->GetComponent<RawImage>()->Destroy();
    Frames();
    Screenshot();
    EXPECT_EQ(GpuTextures::Count(), 0);
}

TEST(SpriteCacheTest, SharesWhatIsShownAndKeepsOnlyTheSmallOnceUnused)
{
    std::map<QString, int> draws;
    const auto get = [&draws](const QString& key, int side) {
        return SpriteCache::GetOrCreate(key, [&draws, key, side] {
            ++draws[key];
            return Sprite::Create(std::make_shared<Texture>(side, side));
        });
    };
    // Larger than all the room for what is not shown.
    SpritePtr large = get("large", 2048);
    EXPECT_EQ(get("large", 2048), large);
    get("small", 16);
    EXPECT_EQ(draws, (std::map<QString, int>{{"large", 1}, {"small", 1}}));

    large.reset();
    get("large", 2048);
    get("small", 16);
    EXPECT_EQ(draws, (std::map<QString, int>{{"large", 2}, {"small", 1}}));
    SpriteCache::Clear();
}

TEST_F(PaintingTest, EveryIconDrawsSomethingAndStaysInsideItsSquare)
{
    constexpr int Side = 96;
    std::vector<std::pair<QString, QRect>> squares;
    for (const QString& asset : Assets::List("icons")) {
        if (asset.count(u'/') > 1)
            continue;
        const int index = static_cast<int>(squares.size());
        const QRect square(24 + index % 6 * 115, 24 + index / 6 * 115, Side, Side);
        Box({Side, Side}, "SceneImage { color: 'black'; sprite: '" + asset + "' }")
            ->SetAnchoredPosition(QPointF(square.topLeft()));
        squares.emplace_back(asset, square);
    }
    ASSERT_FALSE(squares.empty());

    const QImage shot = Screenshot("icons");
    for (const auto& [asset, square] : squares) {
        QRect ink;
        for (int y = square.top(); y <= square.bottom(); ++y) {
            for (int x = square.left(); x <= square.right(); ++x)
                ink |= At(shot, {x, y}).red() < 128 ? QRect(x, y, 1, 1) : QRect();
        }
        // The strict form of contains wants the ink clear of the square's outermost pixels. It is
        // also false for a null rectangle, so an icon that draws nothing fails too.
        EXPECT_TRUE(square.contains(ink, true)) << asset.toStdString();
    }
}

}
}
