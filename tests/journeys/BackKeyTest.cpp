/*
 * Checks that a press of the back key undoes only what lies on top, be it a note, a panel, a
 * picker or a question, and that the app quits from a home screen at rest. Each test brings the
 * app to a place, presses, and looks both at the screen and at whether the app has quit, since one
 * press must not do two things.
 */
#include "devtools/robot/driver/Reach.h"
#include "host/app/Screen.h"
#include "host/input/Keyboard.h"
#include "journeys/HomeJourney.h"

namespace Quorvane::Veltaro {
namespace {

const Target Note = Target("not_accept_terms_logout_question");
const Target Shade = Target::Screen("TutorialOverlay");
const Target PickerButton = Target::Content("PickerButton");
const Target Wheels = Target::Content("TimePicker");

/// One press of the back key, and the frames until nothing moves.
class BackKeyTest : public HomeJourney {
protected:
    // Waits out the movement and one more second, so that a late effect of the press also shows in
    // the checks that follow.
    void PressBack()
    {
        robot->PressBack();
        robot->Settle();
        robot->LetTimePass(1);
    }
};

TEST_F(BackKeyTest, OnTheTermsPageTheNoteOpensAndClosesAndTheAppStays)
{
    Launch();
    participant->PlayUntil(Target("i_am_over_eighteen_toggle"));
    robot->Settle();

    PressBack();
    robot->WaitFor(Note);
    EXPECT_FALSE(robot->HasQuit()) << "The note and the end of the app came with one press.";
    PressBack();
    EXPECT_FALSE(robot->HasQuit());
    EXPECT_FALSE(Robot::Sees(Note));
    EXPECT_TRUE(Robot::Sees("i_am_over_eighteen_toggle"));
    Photograph("terms-after-the-note");
}

TEST_F(BackKeyTest, APulledUpPanelFoldsBeforeTheHomeScreenQuits)
{
    Launch();
    participant->PlayUntil(Box);
    RestAtHome();
    const Vector2 grip = Reach::PointOf(robot->WaitFor(Target::Content("StudyLogosGroup")));
    // Upwards by 0.3 of the screen's height: 600 on a screen 2000 high.
    robot->Drag(grip, grip + Vector2(0, 0.3f * Screen::Size().y));
    robot->LetTimePass(1);
    ASSERT_TRUE(Robot::Sees(Shade));

    PressBack();
    EXPECT_FALSE(robot->HasQuit());
    EXPECT_FALSE(Robot::Sees(Shade));
    EXPECT_NEAR(Reach::PointOf(robot->WaitFor(Target::Content("StudyLogosGroup"))).y, grip.y, 1);
    Photograph("panel-folded-by-back");
    PressBack();
    EXPECT_TRUE(robot->HasQuit());
}

TEST_F(BackKeyTest, TwoPressesLeaveATaskAndTheSecondAsHomeComesKeepsTheAppOpen)
{
    Launch();
    participant->PlayUntil(Box);
    RestAtHome();
    // From the task's first page, and again while home and its box come in: the box takes 1.5 s.
    for (const double seconds : {0.1, 0.4, 0.8, 1.2, 1.4}) {
        SCOPED_TRACE(seconds);
        robot->Tap("btn_start_next_exercise");
        robot->WaitFor("ask_for_quietness");
        robot->PressBack();
        robot->LetTimePass(seconds);
        // The bare key and a single frame, without the waiting of PressBack, so that the press
        // falls into the time when home is still coming in.
        robot->Input().Key(Keyboard::BackKey);
        robot->Frame();
        ASSERT_FALSE(robot->HasQuit()) << "The press before home was there closed the app.";
        robot->WaitFor("btn_start_next_exercise");
        robot->Settle();
        robot->LetTimePass(1);
    }
    // The counterpart to the loop: what held the early presses back must have ended by now.
    PressBack();
    EXPECT_TRUE(robot->HasQuit()) << "Home, once there, no longer lets the back key close the app.";
}

TEST_F(BackKeyTest, AnOpenTimePickerClosesBeforeTheQuestionAsksToBeSkipped)
{
    account = "questions";
    Launch();
    participant->PlayUntil(PickerButton);
    robot->Tap(PickerButton);
    robot->WaitFor(Wheels);

    PressBack();
    EXPECT_FALSE(Robot::Sees(Wheels));
    EXPECT_FALSE(Robot::Sees("header_skip_question"));
    EXPECT_TRUE(Robot::Sees(PickerButton));
    Photograph("picker-closed-by-back");
    // With the picker gone, the same key now reaches the question itself, and the press after it
    // takes the offer to skip back.
    PressBack();
    robot->WaitFor("header_skip_question");
    PressBack();
    EXPECT_FALSE(Robot::Sees("header_skip_question"));
    EXPECT_TRUE(Robot::Sees(PickerButton));
}

}
}
