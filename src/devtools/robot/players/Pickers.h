#pragma once

#include "devtools/robot/driver/Robot.h"
#include "host/values/TimeSpan.h"

#include <QDate>

namespace Quorvane::Veltaro {

/// Turns the wheels of the time picker that is shown, by taps on their rows, and waits until they rest.
void PickTime(Robot& robot, TimeSpan time);
/// Taps its way to the date in the range of the picker that is shown which is nearest to `wish`, and returns it.
QDate PickDate(Robot& robot, QDate wish);

}
