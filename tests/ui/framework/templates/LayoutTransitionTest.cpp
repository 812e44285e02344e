/*
 * Covers layouts that come and go with animations: the single animations, their way through the
 * sub-layers of a layer, the blocking of input, and the moment from which a new layout counts as
 * shown. A transition holds animations for the layout that comes in and the one that goes out, and
 * lasts until the longest has ended, delay included. Transitions of one layer run one after
 * another, so tests advance the clock by slightly more than a transition takes and then look at
 * the scene.
 */
#include "host/core/Exception.h"
#include "host/input/PresentationGate.h"
#include "ui/framework/animations/Fade.h"
#include "ui/framework/animations/Idle.h"
#include "ui/framework/animations/Move.h"
#include "ui/framework/animations/Zoom.h"
#include "ui/framework/templates/LayoutFixture.h"

namespace Quorvane {
namespace {

class LayoutTransitionTest : public LayoutFixture {
protected:
    static LayoutTransitionPtr CrossFade()
    {
        return LayoutTransition::Create()->SetInAnimations({Fade::In()})->SetOutAnimations({Fade::Out()});
    }

    // Used for several transitions of the page layer, which take turns. An animation remembers the
    // object it was started on, so one that runs at the same time on another layer gets its own
    // from CrossFade.
    const LayoutTransitionPtr fade = CrossFade();
};

TEST_F(LayoutTransitionTest, AnimationsRunAfterTheirDelayAndAreRestored)
{
    const auto alpha = [](const SceneObject& object) { return static_cast<float>(object.opacity()); };
    const auto x = [](const SceneObject& object) { return object.AnchorMin().x; };
    const auto top = [](const SceneObject& object) { return object.AnchorMax().y; };
    const auto scale = [](const SceneObject& object) { return object.LocalScale().y; };
    // Start, middle and end are the readings after the delay, halfway and at the close. Moves
    // shift the anchors, so their distance is a share of the parent. The eased fade-out is at 0.5
    // * 0.5 = 0.25 halfway: the curve works on the opacity that is left, not on the time gone by.
    const struct {
        LayoutAnimationPtr animation;
        std::function<float(const SceneObject&)> read;
        float start, middle, end;
    } cases[] = {
        {Fade::In(0.5f, 0.25f), alpha, 0, 0.5f, 1},
        {Fade::Out(0.5f, 0.25f, EasingFunction::Ease::EaseInQuad), alpha, 1, 0.25f, 0},
        {Move::FromRight(1, 0.5f, 0.25f), x, 1, 0.5f, 0},
        {Move::ToLeft(0.3f, 0.5f, 0.25f), x, 0, -0.15f, -0.3f},
        {Move::FromBottom(1, 0.5f, 0.25f), top, 0, 0.5f, 1},
        {Zoom::From(0.8f, 0.5f, 0.25f), scale, 0.8f, 0.9f, 1},
    };
    Frames();
    for (const auto& [animation, read, start, middle, end] : cases) {
        SceneObject& object = *SceneObject::Create("Animated");
        const float untouched = read(object);
        // Steps the animation by hand, without frames in between. Each update counts for 1/64 s,
        // so 16 make up the delay of 0.25 s, the next one shows the start, and 32 more cover the
        // 0.5 s.
        const auto after = [&](int updates) {
            for (int update = 0; update < updates; ++update)
                animation->Update();
            return read(object);
        };
        animation->Start(&object);
        EXPECT_FLOAT_EQ(after(17), start);
        EXPECT_FLOAT_EQ(after(16), middle);
        EXPECT_FALSE(animation->HasEnded());
        EXPECT_FLOAT_EQ(after(16), end);
        EXPECT_TRUE(animation->HasEnded());
        animation->Restore();
        // An animation that leads out is undone as well, so the object can be shown again as it
        // was.
        EXPECT_FLOAT_EQ(read(object), untouched);
    }
}

TEST_F(LayoutTransitionTest, TheLayoutsPassThroughTheSubLayersWhileInputIsBlocked)
{
    const auto transition = LayoutTransition::Create()
                                ->SetInAnimations({Move::FromRight(), Fade::In(0.3f, 0.4f)})
                                ->SetOutAnimations({std::make_shared<Idle>(0.2f)});
    // The fade ends last: 0.4 s of delay and 0.3 s of fading.
    EXPECT_FLOAT_EQ(transition->Duration(), 0.7f);
    // The animations for coming in can be set once.
    EXPECT_THROW(transition->SetInAnimations({Fade::In()}), Exception);

    const LayoutDataPtr leaving = Show("a", Pages);
    int fadeOuts = 0;
    leaving->OnBeginFadeOut().Connect(this, [&fadeOuts](LayoutData&) { ++fadeOuts; });
    const LayoutDataPtr coming = Show("b", Pages, transition);
    // The handler has run by the time Show returns, and both objects are already in their
    // sub-layers.
    EXPECT_EQ(fadeOuts, 1);
    EXPECT_EQ(leaving->Object()->Parent()->Tag(), "FadeOut");
    EXPECT_EQ(coming->Object()->Parent()->Tag(), "FadeIn");

    Advance(0.6);
    // The leaving layout was done after 0.2 s and is gone, while the one coming in keeps the input
    // blocked until 0.7 s.
    EXPECT_EQ(Shown(), "b");
    EXPECT_TRUE(pages.IsInputBlocked());
    Advance(0.15);
    EXPECT_FALSE(pages.IsInputBlocked());
    // Once at rest, the layout moves from the sub-layer to the layer's main parent and fills the
    // canvas.
    EXPECT_EQ(coming->Object()->Parent(), pages.MainParent());
    EXPECT_EQ(coming->Object()->WorldCorners(), canvas->WorldCorners());
}

// What comes in takes presses from the frame that shows it where it stands and as the page in front: one that fades
// in, from half its opacity on; one that moves or grows, once it has come to rest. The blocker's end decides nothing.
TEST_F(LayoutTransitionTest, ALayoutThatComesInIsShownOnceItCanBeSeenWhereItStands)
{
    // The fade is half done at 0.25 + 0.5 / 2 = 0.5 s. The slide is opaque long before it stops,
    // so its end at 0.6 s decides. Idling hides nothing, so that layout counts from the start.
    const struct {
        const char* what;
        LayoutTransitionPtr transition;
        double revealedAfter;
    } cases[] = {
        {"faded", LayoutTransition::Create()->SetInAnimations({Fade::In(0.5f, 0.25f)}), 0.5},
        {"slid", LayoutTransition::Create()->SetInAnimations({Fade::In(0.2f), Move::FromRight(0.05f, 0.6f)}), 0.6},
        {"grew", LayoutTransition::Create()->SetInAnimations({Zoom::From(0.95f, 0.3f)}), 0.3},
        {"waited", LayoutTransition::Create()->SetInAnimations({std::make_shared<Idle>(0.4f)}), 0},
    };
    for (const auto& [what, transition, revealedAfter] : cases) {
        SCOPED_TRACE(what);
        const Clock::Instant begun = Clock::Now();
        const LayoutDataPtr coming = Show(what, Pages, transition);
        const PresentationGate* gate = coming->Object()->GetComponent<PresentationGate>();
        ASSERT_NE(gate, nullptr);
        std::optional<Clock::Instant> opened;
        // The limit makes a gate that stays shut fail the assertion below instead of hanging the
        // test.
        while (!opened && Clock::Now() - begun < std::chrono::seconds(2)) {
            Frames();
            opened = gate->ShownSince();
        }
        ASSERT_TRUE(opened.has_value());
        EXPECT_NEAR(Clock::ToSeconds(*opened - begun), revealedAfter, 1.5 * FrameSeconds);
        while (pages.IsInputBlocked())
            Frames();
        // The move to the main parent must not start the time again.
        EXPECT_EQ(gate->ShownSince(), opened) << "as the transition ends";
    }
}

TEST_F(LayoutTransitionTest, TransitionsOfOneLayerQueueAndThoseOfTwoRunSideBySide)
{
    Show("a", Pages, fade);
    Show("b", Pages, fade);
    Show("panel", "SlideOverlay", CrossFade());
    // The page b has no object until the transition of a is over, while the panel on the other
    // layer is already there.
    EXPECT_EQ(Shown(), "a panel");
    Advance(0.6);
    // Now a fades out while b fades in. The panel has finished, and its layer takes input again
    // although the pages are still busy.
    EXPECT_EQ(Shown(), "a b panel");
    EXPECT_FALSE(LayoutManager::GetLayer("SlideOverlay")->IsInputBlocked());
    Advance(0.5);

    pages.CloseLatestLayout(fade);
    // Nothing is left to close by now; the call must neither add another transition nor leave the
    // input blocked.
    pages.CloseLatestLayout(fade);
    Advance(0.55);
    EXPECT_EQ(Shown(), "panel");
    EXPECT_FALSE(pages.IsInputBlocked());
}

TEST_F(LayoutTransitionTest, GoingBackWorksAlsoWhileTheTargetIsStillLeaving)
{
    pages.SetNavigateBackTransition(fade);
    const LayoutDataPtr first = Show("a", Pages);
    const LayoutDataPtr second = Show("b", Pages, fade);
    // Comes while a is still fading out. The way back waits for the running transition, so 1.1 s
    // covers both.
    pages.NavigateBack();
    Advance(1.1);
    EXPECT_EQ(Shown(), "a");
    EXPECT_TRUE(first->IsInScene());

    // A page that was left by going back can be created again without being prepared.
    pages.Create(second);
    EXPECT_EQ(Shown(), "b");
}

TEST_F(LayoutTransitionTest, AFailingHandlerDoesNotLeaveTheLayerBlocked)
{
    // The exception does not leave the Show below: it is logged once, and the transition runs on
    // to its end and lifts the block.
    Show("a", Pages)->OnBeginFadeOut().Connect(this, [](LayoutData&) { throw Exception("Broken screen"); });
    Show("b", Pages, fade);
    Advance(0.6);
    EXPECT_EQ(Shown(), "b");
    EXPECT_FALSE(pages.IsInputBlocked());
    EXPECT_EQ(TakeLog(LogType::Exception).size(), 1);
}

}
}
