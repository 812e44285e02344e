#pragma once

#include "host/values/DateTimeOffset.h"

#include <QTimeZone>

/// The device's date, time and time zone, behind DateTimeOffset::Now(). It can be read from any thread.
namespace Quorvane::WallClock {

DateTimeOffset Read();
QTimeZone Zone();

/// Shows `now` at this instant, and from here on runs with the Clock instead of the system's.
void Set(DateTimeOffset now);
void SetZone(const QTimeZone& zone);
/// Back to the system's time and zone.
void Reset();

}
