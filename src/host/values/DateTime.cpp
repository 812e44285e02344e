/*
 * Keeps a date and time as one count of ticks from the start of the year 1, and derives calendar
 * fields from it through QDate. The constructors and FromTicks all end in operator+, which guards
 * the range. Parsing is left to DateTimeOffset, and patterns are expanded by TimePattern.
 */
#include "host/values/DateTime.h"

#include "host/core/Exception.h"
#include "host/values/DateTimeOffset.h"
#include "host/values/TimePattern.h"

#include <QLocale>

namespace Quorvane {
namespace {

constexpr qint64 JulianDayOfYearOne = 1'721'426;
// The last tick of the last day of 9999.
constexpr qint64 MostTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;

[[noreturn]] void RefuseDate()
{
    throw ArgumentOutOfRangeException("There is no such date and time in the years 1 to 9999.");
}

}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
{
    // Checked here because a TimeSpan is no time of day and may exceed 24 hours. The date is
    // checked by the other constructor.
    if (!QTime::isValid(hour, minute, second))
        RefuseDate();
    *this = DateTime(QDate(year, month, day), TimeSpan(hour, minute, second));
}

DateTime::DateTime(QDate date, TimeSpan timeOfDay)
{
    // An invalid QDate reports year 0, so this refuses dates such as 30 February as well.
    if (date.year() < 1 || date.year() > 9999)
        RefuseDate();
    *this = FromTicks((date.toJulianDay() - JulianDayOfYearOne) * TimeSpan::TicksPerDay) + timeOfDay;
}

DateTime DateTime::FromTicks(qint64 ticks)
{
    return DateTime() + TimeSpan::FromTicks(ticks);
}

DateTime DateTime::MaxValue()
{
    return FromTicks(MostTicks);
}

DateTime DateTime::Now()
{
    return DateTimeOffset::Now().ClockTime();
}

std::optional<DateTime> DateTime::TryParse(QStringView text)
{
    const auto parsed = DateTimeOffset::TryParseParts(text);
    if (!parsed)
        return std::nullopt;
    if (!parsed->offset)
        return parsed->clockTime;
    // This constructor cannot throw here: the parser has already refused offsets beyond 14 hours.
    return DateTimeOffset(parsed->clockTime, *parsed->offset).ToLocalTime().ClockTime();
}

QString DateTime::ToString() const
{
    return ToString(u"MM/dd/yyyy HH:mm:ss");
}

QString DateTime::ToString(QStringView pattern) const
{
    if (pattern.compare(u"o", Qt::CaseInsensitive) == 0)
        pattern = u"yyyy-MM-ddTHH:mm:ss.fffffff";
    return TimePattern::Expand(pattern, [this](char16_t letter, int count) -> std::optional<QString> {
        const QString run(count, letter);
        switch (letter) {
        case u'y':
        case u'M':
        case u'd':
            return QLocale::c().toString(Date(), run);
        case u'H':
            return TimePattern::Padded(Hour(), count);
        case u'h':
            // Hour 0 gives 12, 12 stays 12, and 13 gives 1.
            return TimePattern::Padded((Hour() + 11) % 12 + 1, count);
        case u'm':
        case u's':
        case u'f':
            return TimeOfDay().ToString(run);
        case u't':
            // One t gives "A" or "P", two give the whole word.
            return QString(Hour() < 12 ? "AM" : "PM").left(count);
        default:
            return std::nullopt;
        }
    });
}

QDate DateTime::Date() const
{
    return QDate::fromJulianDay(JulianDayOfYearOne + _ticks / TimeSpan::TicksPerDay);
}

DateTime DateTime::operator+(TimeSpan span) const
{
    // Compares against the room left on either side instead of adding first, so even an extreme
    // span cannot overflow.
    if (span.Ticks() < -_ticks || span.Ticks() > MostTicks - _ticks)
        RefuseDate();
    DateTime sum;
    sum._ticks = _ticks + span.Ticks();
    return sum;
}

}
