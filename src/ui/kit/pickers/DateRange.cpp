/*
 * Decides which years, months and days may be chosen, by asking each enabled threshold in turn. A
 * threshold compares the largest part that is asked for first and goes on to a smaller one only
 * where the larger is equal. Parts that are not asked for are passed over.
 */
#include "ui/kit/pickers/DateRange.h"

#include "ui/kit/pickers/DatePicker.h"

namespace Quorvane::Veltaro {
namespace {

bool IsInCalendar(int year)
{
    return year >= DateRange::FirstYear && year <= DateRange::LastYear;
}

bool BothAllow(const DateRange& range, auto check, const auto&... arguments)
{
    // A disabled threshold counts as allowing everything.
    return (!range.IsMinEnabled || std::invoke(check, range.Min, arguments...))
        && (!range.IsMaxEnabled || std::invoke(check, range.Max, arguments...));
}

}

bool DateRangeThreshold::CheckMonth(const DatePicker& picker, int month, int yearShift) const
{
    const int year = picker.Year() + yearShift;
    if (picker.YearInfo.CanPick() && year != Year)
        return CheckYear(picker, year);
    return !IsOutOfThreshold(month, Month);
}

bool DateRangeThreshold::CheckDay(const DatePicker& picker, int day, int monthShift) const
{
    // Starting from the 1st, the shift carries into the year: January with -1 is December of the
    // year before.
    const QDate month = picker.FirstOfMonth().addMonths(monthShift);
    if (picker.YearInfo.CanPick() && month.year() != Year)
        return CheckYear(picker, month.year());
    // A minimum of 15 March must not refuse 3 April, so a different month settles it before the
    // days are compared.
    if (picker.MonthInfo.CanPick() && month.month() != Month)
        return !IsOutOfThreshold(month.month(), Month);
    return !IsOutOfThreshold(day, Day);
}

int DateRange::ClampYear(int year) const
{
    if (IsMinEnabled)
        year = std::max(year, Min.Year);
    // Applied after the minimum, so the maximum wins if the two contradict each other.
    if (IsMaxEnabled)
        year = std::min(year, Max.Year);
    return std::clamp(year, FirstYear, LastYear);
}

bool DateRange::IsYearInRange(const DatePicker& picker, int year) const
{
    return IsInCalendar(year) && BothAllow(*this, &DateRangeThreshold::CheckYear, picker, year);
}

bool DateRange::IsMonthInRange(const DatePicker& picker, int month, int scopeShift) const
{
    return BothAllow(*this, &DateRangeThreshold::CheckMonth, picker, month, scopeShift);
}

bool DateRange::IsDayInRange(const DatePicker& picker, int day, int scopeShift) const
{
    // The page at either end of the calendar also shows days of a month beyond it, which are
    // refused here.
    return IsInCalendar(picker.FirstOfMonth().addMonths(scopeShift).year())
        && BothAllow(*this, &DateRangeThreshold::CheckDay, picker, day, scopeShift);
}

}
