/*
 * Fills the year, month and day grids for a DatePicker and words their titles. Each view works out
 * which values its page shows and passes every cell's number, range check and a test for whether a
 * given date falls on it to CreateOrUpdateItem. Year and day cells also carry a shift that marks
 * those of neighbouring pages. Parts that are not asked for are left out of titles and tests.
 */
#include "ui/kit/pickers/DatePickerViews.h"

#include "host/app/Templates.h"
#include "ui/kit/pickers/DatePicker.h"

namespace Quorvane::Veltaro {
namespace {

constexpr int DaysPerWeek = 7;
constexpr int ShownDays = 6 * DaysPerWeek;

QString Span(const auto& first, const auto& last)
{
    return Format("{0} – {1}", first, last);
}

// Gives -1 before the first value, 1 after the last and 0 between. The sign is enough for days: at
// most 6 cells precede a month and at most 14 follow it, so no cell is more than one month away.
int ShiftOf(const auto& value, const auto& first, const auto& last)
{
    return (value > last) - (value < first);
}

}

QString YearPicker::GetTitle(const DatePicker& picker) const
{
    const int start = ChunkStartYear(picker);
    return Span(start, start + _chunkCount - 1);
}

void YearPicker::InitializeDateItems(const DatePicker& picker)
{
    const int start = ChunkStartYear(picker);
    int lead = (start - ReferenceYear(picker)) % _yearsPerLine;
    // Puts further whole lines in front while two or more would follow the chunk. By default, 2010
    // to 2019 gets a lead of 2 and leaves 4 years behind, so the grid runs from 2008 to 2023.
    while (_numberOfShownYears - _chunkCount - lead >= 2 * _yearsPerLine)
        lead += _yearsPerLine;

    for (int year = start - lead; year < start - lead + _numberOfShownYears; ++year) {
        CreateOrUpdateItem(picker,
            {.datePart = year,
                .scopeShift = ShiftOf(year, start, start + _chunkCount - 1),
                .isInRange = picker.Range.IsYearInRange(picker, year),
                .holds = [year](QDate date) { return date.year() == year; }});
    }
}

int YearPicker::ReferenceYear(const DatePicker& picker) const
{
    // With a last year, the chunks end on it: a year of birth up to 2010 opens on 2001 to 2010, where a chunk of 2010
    // to 2019 would offer one year among nine that cannot be chosen.
    const int last = picker.Range.Max.Year;
    if (!picker.Range.IsMaxEnabled || last - _chunkCount + 1 < DateRange::FirstYear)
        return _referenceYear;
    // For a last year of 2010 this is 2011 % 10 = 1, so chunks begin at 2001, 1991 and so on.
    return (last + 1) % _chunkCount;
}

int YearPicker::ChunkStartYear(const DatePicker& picker) const
{
    // Below the reference year as well, the chunk holds the selected year.
    const int offset = (picker.Year() - ReferenceYear(picker)) % _chunkCount;
    // The remainder is negative below the reference year: 1995 against 2000 gives -5, which
    // becomes 5, and the chunk starts at 1990.
    return picker.Year() - (offset < 0 ? offset + _chunkCount : offset);
}

QString MonthPicker::GetTitle(const DatePicker& picker) const
{
    const Culture culture = picker.GetCulture();
    return picker.YearInfo.CanPick() ? ToText(picker.Year()) : Span(culture.MonthName(1), culture.MonthName(12));
}

void MonthPicker::InitializeDateItems(const DatePicker& picker)
{
    for (int month = 1; month <= 12; ++month) {
        CreateOrUpdateItem(picker,
            {.datePart = month,
                .text = picker.GetCulture().AbbreviatedMonthName(month),
                .isInRange = picker.Range.IsMonthInRange(picker, month, 0),
                .holds = [&](QDate date) {
                    // The lambda refers to the loop variable, so it may be called only during this
                    // iteration. Without a year asked for, the month alone decides.
                    return date.month() == month && (!picker.YearInfo.CanPick() || date.year() == picker.Year());
                }});
    }
}

QString DayPicker::GetTitle(const DatePicker& picker) const
{
    const Culture culture = picker.GetCulture();
    const QDate first = picker.FirstOfMonth();
    if (picker.MonthInfo.CanPick())
        return picker.YearInfo.CanPick() ? culture.Format(DateTime(first), "y") : culture.MonthName(first.month());
    return picker.YearInfo.CanPick() ? ToText(first.year()) : Span(1, first.daysInMonth());
}

void DayPicker::SetupInitialData(const DatePicker& picker)
{
    // Without both year and month, a day has no definite weekday to stand under.
    if (!picker.YearInfo.CanPick() || !picker.MonthInfo.CanPick() || !_dayOfWeekParent || !_dayOfWeekPrefab)
        return;
    const Culture culture = picker.GetCulture();
    for (int index = 0; index < DaysPerWeek; ++index) {
        // Qt counts Monday as 1 and Sunday as 7. A week starting on Sunday gives 7 first, then 7 %
        // 7 + 1 = 1 for Monday.
        const auto day = static_cast<Qt::DayOfWeek>((culture.FirstDayOfWeek() - 1 + index) % DaysPerWeek + 1);
        SceneObject* label = Templates::Instantiate(*_dayOfWeekPrefab, _dayOfWeekParent);
        label->GetComponent<DatePickerLabel>()->SetText(culture.AbbreviatedDayName(day));
    }
}

void DayPicker::InitializeDateItems(const DatePicker& picker)
{
    const QDate first = picker.FirstOfMonth();
    const QDate last = first.addDays(first.daysInMonth() - 1);
    // The cells before the 1st. With weeks from Monday and a month starting on Wednesday, (7 - 1 +
    // 3) % 7 = 2. Adding the 7 keeps the sum from going negative.
    const int lead = (DaysPerWeek - picker.GetCulture().FirstDayOfWeek() + first.dayOfWeek()) % DaysPerWeek;

    for (int index = 0; index < ShownDays; ++index) {
        const QDate day = first.addDays(index - lead);
        const int shift = ShiftOf(day, first, last);
        CreateOrUpdateItem(picker,
            {.datePart = day.day(),
                .scopeShift = shift,
                .isInRange = picker.Range.IsDayInRange(picker, day.day(), shift),
                .holds = [&](QDate date) {
                    return date.day() == day.day() && (!picker.MonthInfo.CanPick() || date.month() == day.month())
                        && (!picker.YearInfo.CanPick() || date.year() == day.year());
                }});
    }
}

}
