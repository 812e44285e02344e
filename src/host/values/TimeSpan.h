#pragma once

#include "host/frames/Clock.h"

#include <QString>

#include <compare>
#include <optional>

namespace Quorvane {

/// A signed length of time, in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr qint64 TicksPerMillisecond = 10'000;
    static constexpr qint64 TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr qint64 TicksPerMinute = 60 * TicksPerSecond;
    static constexpr qint64 TicksPerHour = 60 * TicksPerMinute;
    static constexpr qint64 TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : _ticks(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond)
    {
    }

    static constexpr TimeSpan FromTicks(qint64 ticks)
    {
        TimeSpan span;
        span._ticks = ticks;
        return span;
    }
    /// These round to the tick, and raise ArgumentOutOfRangeException for what no time span can hold.
    static TimeSpan FromMilliseconds(double count) { return FromUnits(count, TicksPerMillisecond); }
    static TimeSpan FromSeconds(double count) { return FromUnits(count, TicksPerSecond); }
    static TimeSpan FromMinutes(double count) { return FromUnits(count, TicksPerMinute); }
    static TimeSpan FromHours(double count) { return FromUnits(count, TicksPerHour); }
    static TimeSpan FromDays(double count) { return FromUnits(count, TicksPerDay); }

    static constexpr TimeSpan FromDuration(Clock::Duration duration) { return FromTicks(duration.count() / 100); }
    /// More than a century counts as a century.
    Clock::Duration ToDuration() const;

    /// Reads "[-]d" and "[-][d.]hh:mm[:ss[.fffffff]]"; white space may stand at both ends.
    static std::optional<TimeSpan> TryParse(QStringView text);
    /// "[-][d.]hh:mm:ss[.fffffff]"
    QString ToString() const;
    /// Fills d, h, m, s and f with the parts of the magnitude, as in "mm\\:ss". Finer parts are dropped.
    QString ToString(QStringView pattern) const;

    constexpr qint64 Ticks() const { return _ticks; }
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }
    constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator-() const { return FromTicks(-_ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return FromTicks(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return FromTicks(_ticks - other._ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

private:
    static TimeSpan FromUnits(double count, qint64 ticksPerUnit);

    qint64 _ticks = 0;
};

}
