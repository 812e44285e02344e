#include "devtools/robot/driver/Reach.h"
#include "host/app/Screen.h"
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
    PressBack();
    robot->WaitFor("header_skip_question");
    PressBack();
    EXPECT_FALSE(Robot::Sees("header_skip_question"));
    EXPECT_TRUE(Robot::Sees(PickerButton));
}

}
}
