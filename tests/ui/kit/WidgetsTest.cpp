/*
 * Exercises small widgets one at a time: links in rich text, switching of named states, button
 * tints and the turning ovals behind a page. The first tests build an object from an inline
 * template, act on its component and read the result back from the texts, images or log. The oval
 * tests let the helper create the background and observe it over simulated time, with a fixed
 * random seed so that runs are repeatable. The last one records the angles at each drawing and
 * derives speed and step size from that record.
 */
#include "host/scene/Scene.h"
#include "support/InlineTemplate.h"
#include "support/kit/KitTest.h"
#include "ui/kit/base/Globals.h"
#include "ui/kit/base/Helper.h"
#include "ui/kit/pages/ContentPageLayout.h"
#include "ui/kit/widgets/BackgroundOvalsController.h"
#include "ui/kit/widgets/RichTextLinkConfigurator.h"
#include "ui/kit/widgets/StateChanger.h"
#include "ui/kit/widgets/ValueChanger.h"

namespace Quorvane::Veltaro {
namespace {

using testing::ElementsAre;

using WidgetsTest = KitTest;

TEST_F(WidgetsTest, LinksAreColouredAndClickedOneByOne)
{
    SceneObject* object = BuildBox({600, 300}, R"(RichText {
        pixelSize: 80; raycastTarget: false
        text: "<link=terms>terms</link> terms\n\n<link=b><#ABCDEF>more</color></link>"
    })");
    const auto* text = object->GetComponent<RichText>();
    auto* links = object->AddComponent<RichTextLinkConfigurator>();
    QStringList clicked;
    const Action listen = [&] {
        // Entries can be null and are skipped. The id is copied into the handler, which therefore
        // does not depend on the link's info later.
        for (const auto& link : links->Links()) {
            if (link)
                link->OnClick().Connect(this, [&clicked, id = link->Info().id] { clicked += id; });
        }
    };
    const auto tapBoth = [&] {
        // The search is asynchronous, so two frames pass before the taps.
        Frames(2);
        Tap({500, 290});
        Tap({50, 10});
        // Hands over the ids and empties the list, so that each call reports its own two taps.
        return std::exchange(clicked, {});
    };

    links->FindFirstLinkAsync(listen);
    EXPECT_THAT(tapBoth(), ElementsAre("terms"));
    // The listener is attached a second time here. That "terms" still appears once shows that the
    // earlier handler does not add a second click.
    links->FindLinksAsync(listen);
    EXPECT_THAT(tapBoth(), ElementsAre("terms", "b"));
    links->SetLinkTextColor({1, 0, 0});
    // The first link had no colour and gets a tag, the second has its own #ABCDEF replaced. The
    // plain word "terms" outside the link stays as it was.
    EXPECT_EQ(text->Text(), "<link=terms><#FF0000>terms</color></link> terms\n\n<link=b><#FF0000>more</color></link>");
}

TEST_F(WidgetsTest, AStateAppliesItsOwnChangesAndAnUnknownOneNone)
{
    SceneObject* object = BuildObject(R"(
        SceneImage { id: image }
        SceneObject { id: child; PlainText { id: label } }
        StateChanger {
            TextUiState { state: "Asked"; label: label; text: "btn_yes"; isLocalizationId: true }
            TextColorUiState { state: "Asked"; text: label; color: "white" }
            SpriteUiState { state: "Asked"; image: image; sprite: "icons/back.svg" }
            TextUiState { state: "Gone"; label: label; text: "btn_yes" }
            ImageColorUiState { state: "Gone"; image: image; color: "black" }
            ActivenessUiState { state: "Gone"; object: child }
        })",
        "Veltaro.Kit");
    auto* changer = object->GetComponent<StateChanger>();
    const auto* image = object->GetComponent<Image>();
    // Looked up while the child is active; the state "Gone" switches the child off later, and the
    // pointer is still used then.
    const auto* label = object->GetComponentInChildren<TextGraphic>();

    changer->SetState("Asked");
    // An undefined state logs one error and leaves the changes of "Asked" in place, which the next
    // checks rely on.
    changer->SetState("Other");
    EXPECT_EQ(TakeLog(LogType::Error).join("").count("State with name Other not defined."), 1);
    EXPECT_EQ(label->Text(), "Yes");
    // The image's colour has not been set so far, so it still has its default white, the colour
    // that the state gave the label.
    EXPECT_EQ(label->GetColor(), image->GetColor());
    EXPECT_NE(image->GetSprite(), nullptr);

    changer->SetState("Gone");
    // The same text as in "Asked", but without the localization flag, so it is shown literally and
    // not as "Yes".
    EXPECT_EQ(label->Text(), "btn_yes");
    EXPECT_EQ(image->GetColor(), Color::Black());
    EXPECT_FALSE(label->IsActiveAndEnabled());
}

TEST_F(WidgetsTest, AButtonTurnsGreyAndWhiteAgain)
{
    SceneObject* object = BuildObject(R"(
        SceneImage { id: face }
        SveldButton { tints: false; Transitions { mode: Transitions.ColorTint; target: face; normal: "red" } })");
    auto* changer = object->AddComponent<ValueChanger>();
    // The face starts red, which has no green. The green channel alone therefore tells the start
    // (0), grey (0.698) and white (1) apart.
    for (const bool white : {false, true}) {
        changer->MakeSveldButtonWhite(white);
        // Gives the colour transition time to finish, since the tint is compared exactly.
        Advance(0.2);
        EXPECT_EQ(object->GetComponent<Image>()->Tint().g, white ? 1 : 0.698f);
    }
}

TEST_F(WidgetsTest, TheOvalsDriftAndFollowTheScreenButRestWhileCovered)
{
    Random::Seed(5);
    Helper::ShowBackgroundCircles();
    const auto page = ShowScreen<ContentPageLayout>();
    page->AddHeader(page->MainContainer(), "Welcome back");
    page->AddText(page->MainContainer(), "Your next exercise is ready.");
    Settle();
    const auto* oval =
        Scene::FindComponent<BackgroundOvalsController>()->Object()->GetComponentInChildren<SveldImage>();
    ASSERT_NE(oval, nullptr);
    // Angle and material value are read together, so that drifting and resting are judged on both.
    const auto look = [oval] { return std::pair(oval->Object()->Angle(), oval->GetMaterialPropertyValue(0)); };

    // The oval's share of the height at the starting size. An oval 640 high would have 0.5 and
    // must be half as high as the window at other sizes too.
    const float share = oval->Object()->Size().y / 1280;
    AtEachSize("ovals", [&] { EXPECT_NEAR(oval->Object()->Size().y / Window().height(), share, 1e-4); });
    const auto before = look();
    Advance(0.5);
    EXPECT_NE(look().first, before.first);
    EXPECT_NE(look().second, before.second);

    // An image on top of the scene covers the ovals. From then on half a second must change
    // nothing, while the same time before changed both values.
    SceneObject::Create("Cover")->AddComponent<Image>();
    const auto covered = look();
    Advance(0.5);
    EXPECT_EQ(look(), covered);
    ExpectCleanLog();
}

TEST_F(WidgetsTest, TheOvalsTurnEvenlyButAreDrawnTogetherAndOnlyOnceTheChangeShows)
{
    Random::Seed(3);
    Helper::ShowBackgroundCircles();
    Settle();
    const auto ovals =
        Scene::FindComponent<BackgroundOvalsController>()->Object()->GetComponentsInChildren<SveldImage>();
    ASSERT_EQ(ovals.size(), 3);
    const auto reach = [](const SveldImage* oval) {
        return std::max(oval->Object()->Size().x, oval->Object()->Size().y) / 2;
    };

    struct Drawing {
        long frame;
        std::vector<float> angles;
    };
    const auto anglesNow = [&ovals] {
        std::vector<float> angles;
        for (const SveldImage* oval : ovals)
            angles.push_back(oval->Object()->Angle());
        return angles;
    };
    // Starts with the angles before the first frame, so that there is something to compare with.
    // Later entries are added just for frames in which the angles differ from the last entry.
    std::vector<Drawing> drawings{{0, anglesNow()}};
    constexpr int Seconds = 20;
    for (long frame = 1; frame <= Seconds / FrameSeconds; ++frame) {
        Frames();
        const std::vector<float> angles = anglesNow();
        int changed = 0;
        // Compared exactly on purpose: between drawings the angles must stay the same to the last
        // bit.
        for (size_t index = 0; index < angles.size(); ++index)
            changed += angles[index] != drawings.back().angles[index];
        // Each oval turns, so that a drawing moves them all.
        ASSERT_TRUE(changed == 0 || changed == std::ssize(angles)) << "frame " << frame;
        if (changed)
            drawings.push_back({frame, angles});
    }
    float fastestRim = 0;
    for (size_t index = 0; index < ovals.size(); ++index) {
        const auto turned = [&](const Drawing& from, const Drawing& to) {
            // The remainder takes the short way round, between -180 and 180 degrees. From 359 to 1
            // it gives 2 and not -358.
            return std::remainder(to.angles[index] - from.angles[index], 360.0f);
        };
        // What was shown when the count began may have lagged behind.
        const float speed = turned(drawings[1], drawings[2]) / ((drawings[2].frame - drawings[1].frame) * FrameSeconds);
        EXPECT_THAT(std::abs(speed), testing::AllOf(testing::Ge(1), testing::Le(10)));
        // The outermost point moves fastest. At 5 degrees per second and a reach of 400 it covers
        // about 0.087 * 400 = 35 pixels a second.
        const float rimSpeed = qDegreesToRadians(std::abs(speed)) * reach(ovals[index]);
        fastestRim = std::max(fastestRim, rimSpeed);
        for (size_t drawing = 2; drawing < drawings.size(); ++drawing) {
            const Drawing& from = drawings[drawing - 1];
            const Drawing& to = drawings[drawing];
            // Seen in steps, the motion keeps its speed, and no step moves the rim by more than three pixels.
            EXPECT_NEAR(turned(from, to), speed * (to.frame - from.frame) * FrameSeconds, 1e-3f)
                << "drawing " << drawing;
            // One frame is taken off because a drawing can happen only on a whole frame and may
            // overshoot the limit by part of one. At 30 pixels a second, 3 pixels allow 0.1
            // seconds plus that frame.
            EXPECT_LE(rimSpeed * static_cast<float>(to.frame - from.frame - 1) * FrameSeconds, 3);
        }
    }
    // A change of less than a pixel is never drawn: not even colours change the picture that often.
    EXPECT_LT(drawings.size(), fastestRim * Seconds);
    // The lower bound keeps the motion from becoming too coarse: on average about one drawing a
    // second at the least.
    EXPECT_GT(drawings.size(), Seconds);
}

}
}
