/*
 * Works toggles, a slider, a scrolling list, a dropdown and the accessibility tree through taps,
 * drags, flings and the wheel, each test with both mouse and touch. The tests compare the
 * controls' values and positions with worked-out numbers, and use the fixture's clicks to show
 * that a gesture taken by one control does not also press a button.
 */
#include "ControlsFixture.h"
#include "host/controls/Dropdown.h"
#include "host/controls/ScrollRect.h"
#include "host/controls/Slider.h"
#include "host/controls/Toggle.h"
#include "host/frames/FrameLoop.h"
#include "host/scene/Scene.h"

#include <QAccessible>

namespace Quorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

VELTARO_WITH_MOUSE_AND_TOUCH(ControlsTest);

TEST_P(ControlsTest, AGroupKeepsOneAnswerThatOnlyCodeCanClear)
{
    const auto* group = root->GetComponent<ToggleGroup>();
    EXPECT_EQ(group->ActiveToggle(), nullptr);
    // The second tap on No leaves it on: a tap cannot empty the group, while SetIsOn can.
    for (const char* name : {"Yes", "No", "No"}) {
        Tap(root->Find(name));
        EXPECT_EQ(group->ActiveToggle(), Get<Toggle>(name));
    }
    Get<Toggle>("No")->SetIsOn(false);
    EXPECT_EQ(group->ActiveToggle(), nullptr);
}

TEST_P(ControlsTest, ASliderFollowsThePointerWithinItsRange)
{
    auto* slider = Get<Slider>("Slider");
    std::vector<float> values;
    slider->OnValueChanged().Connect(this, [&](float value) { values.push_back(value); });
    EXPECT_EQ(slider->Value(), 12);

    Tap({240, 850}); // On the knob's edge.
    Tap({460, 850});
    EXPECT_EQ(CenterOf(root->Find("Knob")), Vector2(450, 850));
    Drag(root->Find("Knob"), {260, 100});
    // The slider keeps whole values, so an upper end of 15.5 brings 20 down to 15. The tap at 110
    // then adds no value, because the slider is switched off.
    slider->SetMaxValue(15.5f);
    slider->SetInteractable(false);
    Tap({110, 850});
    EXPECT_THAT(values, ElementsAre(17, 18, 19, 20, 15));
}

TEST_P(ControlsTest, ADragThatStartsOnAButtonScrollsAndDoesNotClick)
{
    Drag(root->Find("Row"), {0, 180});
    Advance(1);
    // Of the 180 dragged, 30 go by before the rows follow. The bar reads 1 at the top and falls by
    // 150 of the 2000 that can be scrolled.
    EXPECT_NEAR(root->Find("Rows")->AnchoredPosition().y, 150, 1);
    EXPECT_NEAR(Get<Scrollbar>("Bar")->Value(), 1 - 150.0 / 2000, 0.001);
    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_NE(Get<Button>("Row")->CurrentSelectionState(), SelectionState::Pressed);
}

TEST_P(ControlsTest, AFlungListGlidesUntilItRestsOrIsCaught)
{
    const auto* list = Get<ScrollRect>("List");
    Fling({350, 250}, {350, 450});
    Advance(3);
    EXPECT_GT(list->Content()->AnchoredPosition().y, 400);
    EXPECT_EQ(list->Velocity(), Vector2());

    Fling({350, 550}, {350, 350});
    // This tap lands on a moving list: it stops the glide and is not passed on as a click.
    Tap(root->Find("Row out of view"));
    EXPECT_EQ(list->Velocity(), Vector2());
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_P(ControlsTest, AnElasticListGivesAndReturnsAndAClampedOneStops)
{
    auto* list = Get<ScrollRect>("List");
    Drag({350, 550}, {350, 250});
    // The list is already at its top, so a pull of 300 moves the content by less than half of that
    // and it springs back.
    EXPECT_THAT(list->Content()->AnchoredPosition().y, testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
    Advance(1);
    EXPECT_NEAR(list->NormalizedPosition(1), 1, 1e-5);

    list->SetMovementType(ScrollRect::MovementType::Clamped);
    Fling({350, 550}, {350, 250});
    EXPECT_NEAR(list->NormalizedPosition(1), 1, 1e-5);
}

TEST_P(ControlsTest, TheWheelAndTheBarScrollUntilTheContentFits)
{
    const auto* list = Get<ScrollRect>("List");
    input.Wheel({200, 350}, -100);
    Frames();
    EXPECT_NEAR(list->NormalizedPosition(1), 0, 1e-5);
    // The bar is 400 long and the thumb takes a sixth of it, leaving 400 * 5 / 6 to travel; half
    // of that way is the middle of the list.
    Drag(root->Find("Thumb"), {0, 400 * (5.0f / 6) / 2});
    EXPECT_NEAR(list->NormalizedPosition(1), 0.5, 0.001);

    list->Content()->SetSizeDelta({0, 390});
    root->Find("Row")->SetAnchoredPosition({0, 100});
    Frames();
    EXPECT_FALSE(root->Find("Bar")->IsActiveSelf());
    EXPECT_NEAR(list->Content()->AnchoredPosition().y, 0, 0.01);
    // With nothing left to scroll, the list does not take the drag, and a press that wanders by 60
    // is still a click.
    Drag(root->Find("Row"), {60, 0});
    EXPECT_THAT(clicks, ElementsAre("Row"));
}

/// A content that shrinks to fit in a frame's layout, after the list's update, as a part of it that closes does, is
/// shown in place in that very frame, not scrolled out of the view until the next.
TEST_P(ControlsTest, AContentThatComesToFitInAFramesLayoutShowsInPlaceInThatFrame)
{
    const auto* list = Get<ScrollRect>("List");
    input.Wheel({200, 350}, -100);
    Frames();
    ASSERT_NEAR(list->NormalizedPosition(1), 0, 1e-5);
    bool isShrunk = false;
    FrameLoop::LayoutRequested().Connect(this, [&] {
        if (!std::exchange(isShrunk, true))
            list->Content()->SetSizeDelta({0, 390});
    });
    // One frame and no more, since a second would hide a correction that came too late.
    Frames(1);
    ASSERT_TRUE(isShrunk);
    EXPECT_NEAR(list->Content()->AnchoredPosition().y, 0, 0.01);
    EXPECT_FALSE(root->Find("Bar")->IsActiveSelf());
}

TEST_P(ControlsTest, ADropdownOffersItsOptionsOnScreenAndClosesOnAnyTap)
{
    auto* dropdown = Get<Dropdown>("Dropdown");
    EXPECT_EQ(dropdown->Caption()->Text(), "Green");
    Tap(dropdown->Object());
    // The items lie on one another, at the list's lower end.
    Tap(Scene::FindComponents<Toggle>().back()->Object());
    EXPECT_EQ(dropdown->Caption()->Text(), "Blue");
    EXPECT_FALSE(dropdown->IsExpanded());

    Tap(dropdown->Object());
    // The tap is used up by closing the open list, so the button gets no click and the value
    // stays.
    Tap(root->Find("Button"));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_P(ControlsTest, AScreenReaderFindsAndPressesTheControls)
{
    const QAccessibleInterface* window = Window().accessibleRoot();
    ASSERT_GT(window->childCount(), 2);
    EXPECT_EQ(window->child(0)->text(QAccessible::Name), "Go on");
    QAccessibleInterface* yes = window->child(1);
    EXPECT_EQ(yes->text(QAccessible::Name), "Agree");
    // The press goes through the accessibility interface and needs no pointer, yet it has to
    // change the toggle as a tap would.
    yes->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(yes->state().checked);
}

}
}
