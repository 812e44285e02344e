/*
 * Follows a press from the point where it comes down to the click, drag or drop that it ends in,
 * with mouse and touch. Button clicks arrive in the fixture's clicks, and other events are watched
 * through an EventTrigger. The tests change the scene in the middle of a gesture, by covering,
 * disabling or destroying objects, and use PresentationGate to show that a press is judged by the
 * time at which it came down.
 */
#include "ControlsFixture.h"
#include "host/graphics/CanvasGroup.h"
#include "host/graphics/Image.h"
#include "host/input/EventSystem.h"
#include "host/input/EventTrigger.h"
#include "host/input/PresentationGate.h"

#include <QRegularExpression>

namespace Quorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

VELTARO_WITH_MOUSE_AND_TOUCH(PointerTest);

TEST_P(PointerTest, AShakyTapClicksAndOneThatLeavesDoesNot)
{
    // A tap may end 15 further on, just past the button's edge, and still click. In a list it may
    // tremble by about 20.6 without turning into a scroll, but 200 away it is lost. A press that
    // begins outside does not count, even if it ends on the button.
    const struct {
        const char* what;
        Vector2 from;
        Vector2 to;
        QStringList clicked;
    } cases[] = {
        {"wanders on the button", {120, 1150}, {280, 1150}, {"Button"}},
        {"slips off its edge", {295, 1150}, {310, 1150}, {"Button"}},
        {"trembles in a list", {200, 350}, {210, 368}, {"Row"}},
        {"leaves", {200, 1150}, {400, 1150}, {}},
        {"arrives", {310, 1150}, {295, 1150}, {}},
        {"is masked", {200, 100}, {200, 100}, {}},
    };
    for (const auto& tap : cases) {
        Drag(tap.from, tap.to);
        // Taking the names out leaves clicks empty for the next case.
        EXPECT_EQ(std::exchange(clicks, {}), tap.clicked) << tap.what;
    }
}

TEST_P(PointerTest, AControlShowsItsStateAndIsDeadInADisabledGroup)
{
    auto* button = Get<Button>("Button");
    const auto* face = Get<Image>("Button");
    input.Press({200, 1150});
    EXPECT_LT(face->Tint().r, 0.9f);
    input.Release({200, 1150});
    // The mouse still hovers over the button after the release, while a lifted finger is over
    // nothing.
    EXPECT_EQ(button->CurrentSelectionState(),
        GetParam() == InputSender::Device::Mouse ? SelectionState::Highlighted : SelectionState::Normal);
    EXPECT_THAT(std::exchange(clicks, {}), ElementsAre("Button"));

    button->Object()->AddComponent<EventTrigger>()->On(EventTriggerType::PointerClick).Connect(this, [](auto&) {
        FAIL();
    });
    root->GetComponent<CanvasGroup>()->SetInteractable(false);
    Tap(button->Object());
    // The tint fades to its dimmed look, so some time has to pass before it can be read.
    Advance(0.2);
    EXPECT_LT(face->Tint().a, 0.6f);
    EXPECT_THAT(clicks, IsEmpty());
}

// A button switched off by its own switch may still say why; one under a blocked group hears nothing at all.
TEST_P(PointerTest, ASwitchedOffControlHearsOfARefusedClick)
{
    auto* button = Get<Button>("Button");
    int refused = 0;
    auto* trigger = button->Object()->AddComponent<EventTrigger>();
    trigger->On(EventTriggerType::RefusedClick).Connect(this, [&refused](auto&) { ++refused; });
    Tap(button->Object());
    EXPECT_EQ(refused, 0) << "a working button";
    EXPECT_THAT(std::exchange(clicks, {}), ElementsAre("Button"));

    button->SetInteractable(false);
    Tap(button->Object());
    EXPECT_EQ(refused, 1) << "its own switch";
    // The button's own switch is still off here, so the group's block silences even the refusal.
    root->GetComponent<CanvasGroup>()->SetInteractable(false);
    Tap(button->Object());
    EXPECT_EQ(refused, 1) << "a blocked group";
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_P(PointerTest, ACoverThatAppearsDuringAPressTakesTheClickAway)
{
    input.Press({200, 1150});
    SceneObject* cover = SceneObject::Create("Cover");
    cover->AddComponent<Image>();
    // A click needs the release to find what was pressed, and by now the newer cover lies on top.
    input.Release({200, 1150});
    Tap({200, 1150});
    EXPECT_THAT(clicks, IsEmpty());

    cover->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    Tap({200, 1150});
    EXPECT_THAT(clicks, ElementsAre("Button"));
}

TEST_P(PointerTest, ADragCanBeHandedOnAndDropped)
{
    QStringList events;
    const auto record = [&](const QString& object, EventTriggerType type, const QString& event) {
        auto* trigger = root->Find(object)->GetOrAddComponent<EventTrigger>();
        // The event's name is copied into the handler, which lives on after record has returned.
        trigger->On(type).Connect(this, [&events, event](auto&) { events += event; });
        return trigger;
    };
    // Once BeginDrag has handed the drag to No, it is No that hears of its end. The drop goes to
    // Yes, which lies under the pointer, and comes before that end.
    record("Button", EventTriggerType::BeginDrag, "begin")
        ->On(EventTriggerType::BeginDrag)
        .Connect(this, [this](PointerEventData& pointer) { pointer.pointerDrag = root->Find("No"); });
    record("Yes", EventTriggerType::PointerEnter, "enter");
    record("Yes", EventTriggerType::Drop, "drop");
    record("No", EventTriggerType::EndDrag, "end");

    Drag({200, 1150}, {200, 1000});
    EXPECT_THAT(events, ElementsAre("begin", "enter", "drop", "end"));
}

TEST_P(PointerTest, AHandlerMayFailOrDestroyItsScreen)
{
    Get<Button>("Row")->Clicked().Connect(this, [] { throw std::runtime_error("broken"); });
    Tap(root->Find("Row"));
    EXPECT_EQ(TakeLog(LogType::Exception).size(), 1);

    // The row vanishes in the middle of its own press, so the moves and the release that follow
    // have to cope without a target.
    root->Find("Row")->AddComponent<EventTrigger>()->On(EventTriggerType::PointerDown).Connect(this, [this](auto&) {
        root->DestroyImmediately();
    });
    Drag({200, 350}, {200, 500});
    EXPECT_EQ(EventSystem::Raycast({200, 350}), nullptr);
}

TEST_P(PointerTest, ADoubleTapWithinOneFrameClicksAClosingScreenOnce)
{
    Get<Button>("Button")->Clicked().Connect(this, [this] { root->Destroy(); });
    // Destroy does not remove the screen at once, so the button is still there when the second tap
    // comes in the same frame.
    input.Tap({200, 1150});
    Tap({200, 1150});
    EXPECT_THAT(clicks, ElementsAre("Button"));
}

TEST_P(PointerTest, ABranchTakesNoPressThatCameBeforeItReachedTheScreen)
{
    // From here on the branch takes presses only once it has been shown, which is when ShownSince
    // has a value.
    auto* gate = root->AddComponent<PresentationGate>();
    const Vector2 button{200, 1150};
    const auto tapNow = [&] {
        input.Tap(button);
        return std::exchange(clicks, {});
    };
    const auto awaitShown = [&] { ASSERT_TRUE(Await([&] { return gate->ShownSince().has_value(); })); };
    EXPECT_THAT(tapNow(), IsEmpty()) << "in the frame that brings it";
    awaitShown();
    EXPECT_THAT(tapNow(), ElementsAre("Button"));

    // However long a press lasts, it stays where it came down.
    gate->Renew();
    input.Press(button);
    awaitShown();
    input.Release(button);
    EXPECT_THAT(clicks, IsEmpty()) << "a press as it was renewed";

    // A branch that comes back, as after a pause, has to reach the screen again.
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_THAT(tapNow(), IsEmpty()) << "as it comes back";
    awaitShown();
    EXPECT_THAT(tapNow(), ElementsAre("Button"));
    // Each refused press is logged: these three came while the branch was on its way.
    const QStringList refusals = TakeLog(LogType::Log).filter("goes nowhere");
    EXPECT_EQ(refusals.size(), 3);
    EXPECT_EQ(refusals.filter("on its way to the screen").size(), 3);
}

// A system that is busy delivers a press late: it is judged by when it came down, not by when it arrives.
TEST_P(PointerTest, APressThatCameDownBeforeTheBranchWasShownGoesNowhereHoweverLateItArrives)
{
    Clock::Replace(std::make_shared<ScaledClock>(1));
    const auto* gate = root->AddComponent<PresentationGate>();
    ASSERT_TRUE(Await([&] { return gate->ShownSince().has_value(); }));
    const auto sinceShown = [&] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::Now() - *gate->ShownSince());
    };
    const struct {
        const char* what;
        std::chrono::milliseconds beforeShown;
        QStringList clicked;
    } cases[] = {
        {"came down before", std::chrono::milliseconds(40), {}},
        {"came down after", std::chrono::milliseconds(-20), {"Button"}},
    };
    for (const auto& [what, beforeShown, clicked] : cases) {
        // To come down 20 ms after the showing, the press needs more than 20 ms to have passed
        // since; otherwise its delay would be negative.
        if (beforeShown.count() < 0) {
            ASSERT_TRUE(Await([&] { return sinceShown() > -beforeShown; }));
        }
        // A delay equal to the time since the showing puts the press at that very moment. Adding
        // 40 ms puts it 40 ms before, and adding -20 ms puts it 20 ms after.
        input.SetDelay(sinceShown() + beforeShown);
        input.Tap({200, 1150});
        Frames();
        EXPECT_EQ(std::exchange(clicks, {}), clicked) << what;
    }
    EXPECT_EQ(
        TakeLog(LogType::Log).filter(QRegularExpression(R"(^A press came \d+ ms before '.*' had reached)")).size(), 1);
}

TEST_P(PointerTest, APressElsewhereEndsTheSelection)
{
    // Tapping the selected button keeps the selection, while a tap beside the controls drops it.
    Get<Button>("Button")->Select();
    Tap(root->Find("Button"));
    EXPECT_EQ(EventSystem::Selected(), root->Find("Button"));
    Tap({10, 10});
    EXPECT_EQ(EventSystem::Selected(), nullptr);
}

}
}
