#pragma once

#include "host/values/TimeSpan.h"

#include <QDate>

namespace Quorvane {

/// What a calendar and a clock show, in no particular time zone. It lies in the years 1 to 9999; whatever would
/// leave them raises ArgumentOutOfRangeException.
class DateTime {
public:
    /// The start of the year 1.
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    explicit DateTime(QDate date, TimeSpan timeOfDay = {});

    static DateTime FromTicks(qint64 ticks);
    static DateTime MaxValue();
    /// The device's local time.
    static DateTime Now();

    /// Reads what DateTimeOffset does. A text with an offset gives the local time of that moment.
    static std::optional<DateTime> TryParse(QStringView text);
    /// "12/31/2024 13:05:09"
    QString ToString() const;
    /// "o" (round trip), or a pattern of y, M, d, H, h, m, s, f and t such as "yyyy-MM-dd". Names are English.
    QString ToString(QStringView pattern) const;

    constexpr qint64 Ticks() const { return _ticks; }
    QDate Date() const;
    constexpr TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::TicksPerDay); }
    int Year() const { return Date().year(); }
    int Month() const { return Date().month(); }
    int Day() const { return Date().day(); }
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }

    constexpr auto operator<=>(const DateTime&) const = default;
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }

private:
    qint64 _ticks = 0;
};

}
