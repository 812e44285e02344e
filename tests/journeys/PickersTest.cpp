/*
 * Drives the robot's date and time helpers against pickers that sit below 1400 units of empty
 * space, so they work only after scrolling.
 */
#include "devtools/robot/players/Pickers.h"

#include "support/journey/Journey.h"
#include "ui/framework/templates/Content.h"
#include "ui/kit/pages/ContentPageLayout.h"
#include "ui/kit/pickers/DatePicker.h"
#include "ui/kit/pickers/ScrollTimePicker.h"

namespace Quorvane::Veltaro {
namespace {

TEST_F(Journey, TheRobotWorksPickersThatItMustScrollTo)
{
    Launch({.isTestScene = true});
    robot->WaitUntilGone(Target::Screen("WaitingIndicator"));
    const auto page = ShowScreen<ContentPageLayout>();
    page->AddSpace(1400);
    auto* calendar = page->AddContent("DatePicker")->FindComponent<DatePicker>();
    calendar->Range = {true, {1990, 5, 17, false}, true, {2015, 1, 1, true}};
    const auto* wheels = page->AddContent("TimePicker")->FindComponent<ScrollTimePicker>();

    // 1950 lies before the range, so the pick stops at its first day, 17 May 1990, and returns the
    // day actually reached.
    EXPECT_EQ(PickDate(*robot, {1950, 1, 1}), QDate(1990, 5, 17));
    EXPECT_EQ(calendar->PickedDate(), QDate(1990, 5, 17));
    PickTime(*robot, {21, 5, 0});
    EXPECT_EQ(wheels->SelectedTime(), TimeSpan(21, 5, 0));
}

}
}
