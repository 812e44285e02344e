#pragma once

#include "host/values/DateTime.h"

#include <QDateTime>

namespace Quorvane {

/// A moment, with the offset from UTC of the clock that showed it. Comparison looks at the moment alone.
class DateTimeOffset {
public:
    constexpr DateTimeOffset() = default;
    /// Raises ArgumentOutOfRangeException unless the offset is whole minutes, and at most 14 hours.
    DateTimeOffset(DateTime clockTime, TimeSpan offset);

    /// The device's local time with its offset, read from the WallClock.
    static DateTimeOffset Now();
    static DateTimeOffset UtcNow();
    /// The moment at which the device's clock shows that time.
    static DateTimeOffset FromLocalTime(DateTime clockTime);
    static DateTimeOffset FromQDateTime(const QDateTime& moment);
    /// To the millisecond, with the same offset.
    QDateTime ToQDateTime() const;

    /// Reads ISO 8601 and month/day/year, with an optional time and offset. Without an offset the time is local.
    static std::optional<DateTimeOffset> TryParse(QStringView text);
    /// "12/31/2024 13:05:09 +01:00"
    QString ToString() const;
    /// As for DateTime; "o" and a "zzz" in the pattern add the offset.
    QString ToString(QStringView pattern) const;
    /// "2024-12-31T13:05:09.25+01:00": no trailing zeros in the fraction, and never the letter Z.
    QString ToIso8601() const;

    constexpr DateTime ClockTime() const { return _clockTime; }
    constexpr TimeSpan Offset() const { return _offset; }
    constexpr qint64 UtcTicks() const { return _clockTime.Ticks() - _offset.Ticks(); }
    /// The same moment on another clock. At the very ends of the calendar it stops at the first or last tick.
    DateTimeOffset ToOffset(TimeSpan offset) const;
    DateTimeOffset ToLocalTime() const;

    constexpr bool operator==(const DateTimeOffset& other) const { return UtcTicks() == other.UtcTicks(); }
    constexpr auto operator<=>(const DateTimeOffset& other) const { return UtcTicks() <=> other.UtcTicks(); }
    DateTimeOffset operator+(TimeSpan span) const { return {_clockTime + span, _offset}; }
    DateTimeOffset operator-(TimeSpan span) const { return {_clockTime - span, _offset}; }
    constexpr TimeSpan operator-(DateTimeOffset other) const
    {
        return TimeSpan::FromTicks(UtcTicks() - other.UtcTicks());
    }

private:
    friend class DateTime;

    struct Parts {
        DateTime clockTime;
        std::optional<TimeSpan> offset;
    };

    static std::optional<Parts> TryParseParts(QStringView text);
    QString OffsetText() const;

    DateTime _clockTime;
    TimeSpan _offset;
};

}
