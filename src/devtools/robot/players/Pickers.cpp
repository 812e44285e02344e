/*
 * Sets a time or date picker by repeated taps. Both functions wait for the picker, then tap the
 * object that PickerTaps names next, until it names none.
 */
#include "devtools/robot/players/Pickers.h"

#include "devtools/pickers/PickerTaps.h"

namespace Quorvane::Veltaro {
namespace {

template <class Picker>
Ref<Picker> WaitForPicker(Robot& robot)
{
    return robot.WaitFor(Target::With<Picker>()).template GetComponent<Picker>();
}

template <class Picker>
void TapUntilPicked(Robot& robot, const Ref<Picker>& picker, auto wanted)
{
    // Started once, so the limit covers all taps together.
    const Robot::Condition isOutOfPatience = robot.StartPatience();
    while (!isOutOfPatience()) {
        // Each tap is chosen from the picker's current state, so it must have stopped moving
        // first.
        robot.WaitUntil("the picker to come to rest", [&] { return picker && PickerTaps::IsReady(*picker); });
        const SceneObject* next = PickerTaps::Next(*picker, wanted);
        if (!next)
            return;
        robot.Tap(next);
    }
    Robot::GiveUp("The picker does not take its taps");
}

}

void PickTime(Robot& robot, TimeSpan time)
{
    TapUntilPicked(robot, WaitForPicker<ScrollTimePicker>(robot), time);
}

QDate PickDate(Robot& robot, QDate wish)
{
    const Ref<DatePicker> picker = WaitForPicker<DatePicker>(robot);
    // May differ from the wish, so the date actually picked is returned: if the range ends on 31
    // May, a wish for 10 June gives 31 May.
    const QDate date = PickerTaps::NearestInRange(*picker, wish);
    TapUntilPicked(robot, picker, date);
    return date;
}

}
