/*
 * Converts time spans from fractional units, to clock durations and to and from text. Limits are
 * checked before a value is narrowed or multiplied, since signed overflow is undefined. Both forms
 * of ToString end in TimePattern::Expand, with the fields taken from the magnitude.
 */
#include "host/values/TimeSpan.h"

#include "host/core/Exception.h"
#include "host/values/TimePattern.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quorvane {
namespace {

// One day less than 64 bits can hold, which leaves room for the time of day that TryParse adds to
// the days.
constexpr qint64 MostDays = std::numeric_limits<qint64>::max() / TimeSpan::TicksPerDay - 1;

}

TimeSpan TimeSpan::FromUnits(double count, qint64 ticksPerUnit)
{
    const double ticks = count * static_cast<double>(ticksPerUnit);
    // Negated so that NaN, which fails every comparison, is refused too. It has to come before
    // llround, which has no defined result for values out of range.
    if (!(std::abs(ticks) <= static_cast<double>(MostDays * TicksPerDay)))
        throw ArgumentOutOfRangeException("The time span is too long, or not a number.");
    return FromTicks(std::llround(ticks));
}

Clock::Duration TimeSpan::ToDuration() const
{
    constexpr qint64 century = 36525 * TicksPerDay;
    // Clamped before the step from ticks to nanoseconds, because a hundredfold of a long span
    // would overflow.
    return Clock::Duration(std::clamp(_ticks, -century, century) * 100);
}

std::optional<TimeSpan> TimeSpan::TryParse(QStringView text)
{
    // The days must be followed by the end or by a point and a digit, so "12:30" is read as hours
    // and minutes. The look-behind asks for a digit at the end, which refuses an empty text and a
    // lone "-".
    static const QRegularExpression grammar(
        R"(\A(-)?(?:(\d{1,8})(?:\z|\.(?=\d)))?(?:([01]?\d|2[0-3]):([0-5]?\d)(?::([0-5]?\d)(?:\.(\d{1,7}))?)?)?(?<=\d)\z)");
    const auto match = grammar.match(text.trimmed().toString());
    const auto number = [&match](int group) { return match.capturedView(group).toInt(); };
    if (!match.hasMatch() || number(2) > MostDays)
        return std::nullopt;
    // Groups that matched nothing count as 0. "1.02:03:04.5" gives one day, 02:03:04 and 5,000,000
    // ticks.
    const TimeSpan span = TimeSpan(number(3), number(4), number(5))
        + FromTicks(number(2) * TicksPerDay + TimePattern::FractionTicks(match.captured(6)));
    return match.hasCaptured(1) ? -span : span;
}

QString TimeSpan::ToString() const
{
    // The sign is written here because the fields have none: minus 90 seconds uses "-hh:mm:ss" and
    // gives "-00:01:30".
    return ToString(QString(_ticks < 0 ? "-" : "") + (Days() != 0 ? "d." : "") + "hh:mm:ss"
        + (_ticks % TicksPerSecond != 0 ? ".fffffff" : ""));
}

QString TimeSpan::ToString(QStringView pattern) const
{
    using TimePattern::Padded;
    return TimePattern::Expand(pattern, [this](char16_t letter, int count) -> std::optional<QString> {
        switch (letter) {
        case u'd':
            return Padded(std::abs(Days()), count);
        case u'h':
            return Padded(std::abs(Hours()), count);
        case u'm':
            return Padded(std::abs(Minutes()), count);
        case u's':
            return Padded(std::abs(Seconds()), count);
        case u'f':
            // Padded to all seven digits before the cut, to keep leading zeros: 50 ms is
            // "0500000", and "ff" shows "05".
            return Padded(std::abs(_ticks % TicksPerSecond), 7).left(count);
        default:
            return std::nullopt;
        }
    });
}

}
