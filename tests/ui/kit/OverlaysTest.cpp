/*
 * Shows overlays and checks what a user gets from them: texts, pixels, how they turn and fill over
 * time, and which clicks reach the page beneath. A test shows a screen, steps frames or seconds
 * through the fixture, then reads the scene or a screenshot. Where input matters, a page with
 * counting buttons lies beneath, and the count tells whether the overlay held clicks back or let
 * them through.
 */
#include "host/scene/Scene.h"
#include "support/kit/KitTest.h"
#include "ui/kit/overlays/LoadingScreenLayout.h"
#include "ui/kit/overlays/RadialFillWithBorders.h"
#include "ui/kit/overlays/SmallNotificationLayout.h"
#include "ui/kit/overlays/TutorialOverlayLayout.h"
#include "ui/kit/overlays/WaitingIndicatorLayout.h"
#include "ui/kit/pages/ContentPageLayout.h"

namespace Quorvane::Veltaro {
namespace {

using testing::ElementsAre;
using OverlaysTest = KitTest;

TEST_F(OverlaysTest, TheLoadingScreenCountsItemsAroundItsRing)
{
    const auto screen = ShowScreen<LoadingScreenLayout>();
    screen->Initialize(4, "Loading pictures");
    EXPECT_THAT(ShownTexts(), ElementsAre("25%", "Loading pictures"));
    AtEachSize("loading");
    AtEachWindowSize("loading");

    // A quarter turn from the top, clockwise.
    const SceneObject* endCap = screen->LoadingCircle()->Object()->Find("EndCap");
    // Anchors run from 0 to 1 across the ring, so one item of four ends at the middle of the right
    // edge, near (1, 0.5).
    EXPECT_GT(endCap->AnchorMin().x, 0.9f);
    EXPECT_NEAR(endCap->AnchorMin().y, 0.5f, 1e-4);

    // Initialize already shows 25% for four items, so three steps reach 100% and the fourth must
    // stay there instead of reading 125%.
    for (const char* expected : {"50%", "75%", "100%", "100%"}) {
        screen->TrackProgress();
        EXPECT_EQ(ShownTexts().front(), expected);
    }
    screen->Initialize(100, {});
    screen->SetProgress(53);
    EXPECT_THAT(ShownTexts(), ElementsAre("53%"));
    screen->Initialize(0, {});
    EXPECT_THAT(ShownTexts(), ElementsAre("100%"));
}

TEST_F(OverlaysTest, TheWaitingIndicatorTurnsAndHoldsBackInput)
{
    int clicks = 0;
    ShowScreen<ContentPageLayout>()->AddButton("Go", [&clicks] { ++clicks; });
    Settle();
    const auto indicator = ShowScreen<WaitingIndicatorLayout>();
    const auto* ring = Scene::FindComponent<RadialFillWithBorders>();
    const Image* arc = ring->Object()->Children().front()->GetComponent<Image>();

    Advance(0.2);
    EXPECT_EQ(ring->Rotation(), 0);
    EXPECT_THAT(arc->FillAmount(), testing::AllOf(testing::Gt(0), testing::Lt(0.25)));
    Advance(0.5);
    EXPECT_NEAR(ring->Rotation(), -0.75 * Mathf::Pi, 0.4);
    EXPECT_NEAR(arc->FillAmount(), 0.25, 0.03);
    Screenshot("waiting");
    Advance(0.68);
    EXPECT_LT(arc->FillAmount(), 0.02);

    // The first click falls while the indicator covers the page and is lost; the one after Close
    // counts, so the sum is 1 and not 2.
    Click("Go");
    indicator->Close();
    Click("Go");
    EXPECT_EQ(clicks, 1);
}

TEST_F(OverlaysTest, ANotificationIsUpdatedInPlaceAndLetsInputThrough)
{
    int clicks = 0;
    const auto page = ShowScreen<ContentPageLayout>();
    // Twelve buttons without gaps put one of them beneath the notification. They share a counter,
    // so it does not matter which one the click on the notification's text reaches.
    for (int index = 0; index < 12; ++index)
        page->AddButton(
            "Go", [&clicks] { ++clicks; }, ButtonStyle::Secondary);
    page->MainContainer()->SetValueOverride("Spacing", 0);

    const auto notification = std::make_shared<SmallNotificationLayout>();
    notification->ShowNotification("Time is up", Emoji::AlarmClock);
    const SceneObject* object = notification->Layout()->Object();
    notification->ShowNotification("That was correct", Emoji::CorrectAnswer);
    EXPECT_EQ(notification->Layout()->Object(), object);
    AtEachSize("notification");
    AtEachWindowSize("notification");
    Click("That was correct");
    EXPECT_EQ(clicks, 1);

    notification->Close();
    notification->ShowNotification("Again", Emoji::Info);
    Frames();
    EXPECT_TRUE(FindText("Again") && !FindText("That was correct"));
    ExpectCleanLog();
}

TEST_F(OverlaysTest, TheTutorialOverlayDarkensAllButItsFocus)
{
    const auto overlay = ShowScreen<TutorialOverlayLayout>();
    EXPECT_EQ(Screenshot().pixelColor(5, 5), Qt::white);

    overlay->SetAlpha(0.5f);
    overlay->SetFocus({200, 500});
    const QImage focused = Screenshot("tutorial");
    EXPECT_EQ(focused.pixelColor(560, 140), Qt::white);
    // White at half alpha gives 255 * 0.5, about 128, and a row outside the focus must have it
    // over its whole width.
    for (int x = 0; x < focused.width(); ++x)
        ASSERT_NEAR(focused.pixelColor(x, 76).red(), 128, 3) << x;

    overlay->SetFocus({-5000, -5000});
    EXPECT_NEAR(Screenshot().pixelColor(715, 5).red(), 128, 3);
}

}
}
