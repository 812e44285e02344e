#include "host/localization/Culture.h"

#include "host/values/NumberText.h"
#include "host/values/TimePattern.h"

#include <QRegularExpression>

namespace Quorvane {
namespace {

/// Qt knows no patterns for a part of a date.
struct PartialDates {
    QString monthDay;
    QString yearMonth;
};

PartialDates PartialDatesOf(const QLocale& locale)
{
    switch (locale.language()) {
    case QLocale::C:
        return {"MMMM dd", "yyyy MMMM"};
    case QLocale::Chinese:
    case QLocale::Japanese:
        return {"M月d日", "yyyy年M月"};
    case QLocale::Portuguese:
    case QLocale::Spanish:
        return {"d 'de' MMMM", "MMMM 'de' yyyy"};
    default:
        const QString longDate = locale.dateFormat();
        if (longDate.contains("MMMM d"))
            return {"MMMM d", "MMMM yyyy"};
        return {longDate.contains("d. MMMM") ? "d. MMMM" : "d MMMM", "MMMM yyyy"};
    }
}

/// Qt writes "AP" for the designator, and "t" for a time zone, which we never show.
QString FromQtTimePattern(QString pattern)
{
    static const QRegularExpression unquotedZone(R"('[^']*'(*SKIP)(*F)|[(\[]?t+[)\]]?)");
    return pattern.remove(unquotedZone).replace("AP", "tt", Qt::CaseInsensitive).simplified();
}

}

Culture::Culture(const QString& code)
    : _locale(code.isEmpty() ? QLocale::c() : QLocale(code))
{
}

QString Culture::Name() const
{
    return IsInvariant() ? QString() : _locale.name().replace(u'_', u'-');
}

QString Culture::LongDatePattern() const
{
    return IsInvariant() ? "dddd, dd MMMM yyyy" : _locale.dateFormat(QLocale::LongFormat);
}

QString Culture::ShortDatePattern() const
{
    static const QRegularExpression year("y+");
    return IsInvariant() ? "MM/dd/yyyy" : _locale.dateFormat(QLocale::ShortFormat).replace(year, "yyyy");
}

QString Culture::MonthDayPattern() const
{
    return PartialDatesOf(_locale).monthDay;
}

QString Culture::YearMonthPattern() const
{
    return PartialDatesOf(_locale).yearMonth;
}

QString Culture::LongTimePattern() const
{
    return FromQtTimePattern(_locale.timeFormat(QLocale::LongFormat));
}

QString Culture::ShortTimePattern() const
{
    return IsInvariant() ? "HH:mm" : FromQtTimePattern(_locale.timeFormat(QLocale::ShortFormat));
}

QString Culture::Format(DateTime time, const QString& pattern) const
{
    bool hasDay = false;
    const QString resolved = Resolve(pattern);
    TimePattern::Expand(resolved, [&hasDay](char16_t letter, int count) {
        hasDay |= letter == u'd' && count < 3;
        return std::nullopt;
    });
    return TimePattern::Expand(resolved, [&](char16_t letter, int count) -> std::optional<QString> {
        const QString run(count, letter);
        if (letter == u't')
            return time.Hour() < 12 ? AmDesignator() : PmDesignator();
        // Some languages inflect a month's name beside a day.
        if (letter == u'M' && count > 2 && !hasDay)
            return count == 3 ? AbbreviatedMonthName(time.Month()) : MonthName(time.Month());
        if ((letter == u'M' || letter == u'd') && count > 2)
            return _locale.toString(time.Date(), run);
        return QStringView(u"yMdHhmsf").contains(letter) ? std::optional(time.ToString(run)) : std::nullopt;
    });
}

QString Culture::Format(float number) const
{
    return FloatToText(number).replace(u'.', DecimalSeparator());
}

QString Culture::Resolve(const QString& pattern) const
{
    switch (pattern.size() == 1 ? pattern.front().unicode() : u'\0') {
    case u'D':
        return LongDatePattern();
    case u'd':
        return ShortDatePattern();
    case u'M':
        return MonthDayPattern();
    case u'Y':
    case u'y':
        return YearMonthPattern();
    case u'T':
        return LongTimePattern();
    case u't':
        return ShortTimePattern();
    default:
        return pattern;
    }
}

}
