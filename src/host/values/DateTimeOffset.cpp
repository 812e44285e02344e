/*
 * Pairs a clock time with its offset from UTC, and gets local time and the zone from WallClock.
 * Results that carry an offset pass through the constructor, which throws for one it does not
 * accept, so offsets from Qt go through WholeMinutes first. TryParseParts serves both this class
 * and DateTime and leaves a missing offset open for them to settle.
 */
#include "host/values/DateTimeOffset.h"

#include "host/core/Exception.h"
#include "host/values/TimePattern.h"
#include "host/values/WallClock.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>

namespace Quorvane {
namespace {

constexpr TimeSpan WidestOffset(14, 0, 0);

/// Zones had offsets with seconds before the railways; those seconds are dropped.
TimeSpan WholeMinutes(int seconds)
{
    // The division drops seconds towards zero: 1172 seconds give 19 minutes, and -1172 give -19.
    // The clamp keeps within what the constructor accepts.
    return std::clamp(TimeSpan(0, seconds / 60, 0), -WidestOffset, WidestOffset);
}

QTime ToQTime(TimeSpan timeOfDay)
{
    // A QTime counts milliseconds, so finer ticks are cut off.
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(timeOfDay.Ticks() / TimeSpan::TicksPerMillisecond));
}

}

DateTimeOffset::DateTimeOffset(DateTime clockTime, TimeSpan offset)
    : _clockTime(clockTime)
    , _offset(offset)
{
    if (offset < -WidestOffset || offset > WidestOffset || offset.Ticks() % TimeSpan::TicksPerMinute != 0)
        throw ArgumentOutOfRangeException("An offset is whole minutes, and at most 14 hours.");
}

DateTimeOffset DateTimeOffset::Now()
{
    return UtcNow().ToLocalTime();
}

DateTimeOffset DateTimeOffset::UtcNow()
{
    return WallClock::Read().ToOffset({});
}

DateTimeOffset DateTimeOffset::FromLocalTime(DateTime clockTime)
{
    const QTimeZone zone = WallClock::Zone();
    const QDateTime local(clockTime.Date(), ToQTime(clockTime.TimeOfDay()), zone);
    if (local.isValid())
        return {clockTime, WholeMinutes(local.offsetFromUtc())};
    // A time that the change to summer time skips.
    return {clockTime, WholeMinutes(zone.standardTimeOffset(DateTimeOffset(clockTime, {}).ToQDateTime()))};
}

DateTimeOffset DateTimeOffset::FromQDateTime(const QDateTime& moment)
{
    const TimeSpan timeOfDay = TimeSpan::FromMilliseconds(moment.time().msecsSinceStartOfDay());
    return {DateTime(moment.date(), timeOfDay), WholeMinutes(moment.offsetFromUtc())};
}

QDateTime DateTimeOffset::ToQDateTime() const
{
    return {_clockTime.Date(), ToQTime(_clockTime.TimeOfDay()), Qt::OffsetFromUTC,
        static_cast<int>(_offset.TotalSeconds())};
}

std::optional<DateTimeOffset::Parts> DateTimeOffset::TryParseParts(QStringView text)
{
    // Groups 1 to 3 are year, month and day; 4 to 6 are month, day and year; 7 to 10 are hour,
    // minute, second and fraction; 11 is the whole offset, and 12 to 14 are its sign, hours and
    // minutes.
    static const QRegularExpression grammar(
        R"(\A(?:(\d{4})-(\d\d)-(\d\d)|(\d\d?)/(\d\d?)/(\d{4})))"
        R"((?:[T ]([01]?\d|2[0-3]):([0-5]\d)(?::([0-5]\d)(?:\.(\d+))?)? ?(Z|([+-])(\d\d)(?::?([0-5]\d))?)?)?\z)");
    const auto match = grammar.match(text.trimmed().toString());
    // A group that took no part reads as 0, so a missing time means midnight.
    const auto number = [&match](int group) { return match.capturedView(group).toInt(); };
    // Text that does not match leads to QDate(0, 0, 0), so the validity check below catches it
    // together with impossible dates such as 2/30/2024.
    const QDate date =
        match.hasCaptured(1) ? QDate(number(1), number(2), number(3)) : QDate(number(6), number(4), number(5));
    const TimeSpan offset(number(13), number(14), 0);
    if (!date.isValid() || offset > WidestOffset)
        return std::nullopt;

    const TimeSpan fraction = TimeSpan::FromTicks(TimePattern::FractionTicks(match.captured(10)));
    Parts parts{DateTime(date, TimeSpan(number(7), number(8), number(9)) + fraction)};
    // "Z" fills group 11 but not 12 to 14, which gives an offset of zero. The sign applies to
    // hours and minutes together: "-05:30" is minus five and a half hours.
    if (match.hasCaptured(11))
        parts.offset = match.captured(12) == "-" ? -offset : offset;
    return parts;
}

std::optional<DateTimeOffset> DateTimeOffset::TryParse(QStringView text)
{
    const auto parts = TryParseParts(text);
    if (!parts)
        return std::nullopt;
    return parts->offset ? DateTimeOffset(parts->clockTime, *parts->offset) : FromLocalTime(parts->clockTime);
}

QString DateTimeOffset::ToString() const
{
    return _clockTime.ToString() + u' ' + OffsetText();
}

QString DateTimeOffset::ToString(QStringView pattern) const
{
    if (pattern.compare(u"o", Qt::CaseInsensitive) == 0)
        return _clockTime.ToString(pattern) + OffsetText();
    // The offset goes in before the pattern is expanded; its digits, sign and colon are none of
    // the pattern's letters.
    return _clockTime.ToString(pattern.toString().replace("zzz", OffsetText()));
}

QString DateTimeOffset::ToIso8601() const
{
    // ".2500000" becomes ".25", and ".0000000" goes with its point. Seconds of "00" stay, as the
    // point ends the run of zeros. It must run before the offset is added, since it matches only
    // at the end.
    static const QRegularExpression idleFraction(R"(\.?0{1,7}\z)");
    return _clockTime.ToString(u"o").remove(idleFraction) + OffsetText();
}

QString DateTimeOffset::OffsetText() const
{
    // The sign is spelled out in the pattern, and zero gets a plus: "+00:00".
    return _offset.ToString(_offset < TimeSpan() ? u"-hh:mm" : u"+hh:mm");
}

DateTimeOffset DateTimeOffset::ToOffset(TimeSpan offset) const
{
    // Without the clamp, moving the first hours of year 1 to a negative offset would make
    // FromTicks throw. Where it takes effect, the result is no longer the same moment.
    const qint64 ticks = std::clamp<qint64>(UtcTicks() + offset.Ticks(), 0, DateTime::MaxValue().Ticks());
    return {DateTime::FromTicks(ticks), offset};
}

DateTimeOffset DateTimeOffset::ToLocalTime() const
{
    return ToOffset(WholeMinutes(WallClock::Zone().offsetFromUtc(ToQDateTime())));
}

}
