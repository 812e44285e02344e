#pragma once

#include "host/values/DateTime.h"

#include <QLocale>

namespace Quorvane {

/// How a language and region write dates, times and numbers for people to read. The calendar is Gregorian.
class Culture {
public:
    /// The invariant culture: English names, a 24-hour clock and a decimal point.
    Culture() = default;
    /// From a code such as "de-DE". An unknown one gives the invariant culture.
    explicit Culture(const QString& code);

    /// Empty for the invariant culture.
    QString Name() const;

    /// In the pattern letters of DateTime::ToString.
    QString LongDatePattern() const;
    QString ShortDatePattern() const;
    QString MonthDayPattern() const;
    QString YearMonthPattern() const;
    QString LongTimePattern() const;
    QString ShortTimePattern() const;

    QString AmDesignator() const { return _locale.amText(); }
    QString PmDesignator() const { return _locale.pmText(); }
    Qt::DayOfWeek FirstDayOfWeek() const { return IsInvariant() ? Qt::Sunday : _locale.firstDayOfWeek(); }
    QString DayName(Qt::DayOfWeek day) const { return _locale.standaloneDayName(day); }
    QString AbbreviatedDayName(Qt::DayOfWeek day) const { return _locale.standaloneDayName(day, QLocale::ShortFormat); }
    /// Months count from 1.
    QString MonthName(int month) const { return _locale.standaloneMonthName(month); }
    QString AbbreviatedMonthName(int month) const { return _locale.standaloneMonthName(month, QLocale::ShortFormat); }
    int DaysInMonth(int year, int month) const { return QDate(year, month, 1).daysInMonth(); }

    /// `pattern` may be one letter: D (long date), d (short date), M (month and day), Y or y (year and month),
    /// T (long time) or t (short time).
    QString Format(DateTime time, const QString& pattern) const;

    QString DecimalSeparator() const { return _locale.decimalPoint(); }
    /// The default text of the number, with this culture's decimal separator.
    QString Format(float number) const;

private:
    bool IsInvariant() const { return _locale.language() == QLocale::C; }
    QString Resolve(const QString& pattern) const;

    QLocale _locale = QLocale::c();
};

}
