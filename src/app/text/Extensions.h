#pragma once

#include "host/values/TimeSpan.h"

namespace Quorvane::Veltaro::Extensions {

/// Both ends are excluded. Across midnight when `start` is not before `end`.
bool IsBetween(TimeSpan time, TimeSpan start, TimeSpan end);

/// A remaining time: "01:05:09" below two hours, then "5 hours", then "1 day, 2 hours".
QString ToSimpleLocalizedString(TimeSpan span);

/// Cuts a longer text before the last separator that fits, or else before the first one.
QString Shorten(const QString& text, int targetLength, QChar separator);

}
