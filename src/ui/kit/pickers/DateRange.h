#pragma once

namespace Quorvane::Veltaro {

class DatePicker;

/// The first or the last day that may be picked. A part of the date that the picker does not ask for is not compared.
struct DateRangeThreshold {
    int Year;
    int Month;
    int Day;
    bool IsMax;

    void SetThreshold(int year, int month, int day) { *this = {year, month, day, IsMax}; }
    bool IsOutOfThreshold(int value, int threshold) const { return IsMax ? value > threshold : value < threshold; }

    bool CheckYear(const DatePicker&, int year) const { return !IsOutOfThreshold(year, Year); }
    /// The shift counts from the picker's year, or from its month.
    bool CheckMonth(const DatePicker& picker, int month, int yearShift) const;
    bool CheckDay(const DatePicker& picker, int day, int monthShift) const;
};

/// The dates that a date picker offers. Years outside the calendar are never in range.
struct DateRange {
    static constexpr int FirstYear = 1;
    static constexpr int LastYear = 9999;

    bool IsMinEnabled = false;
    DateRangeThreshold Min{1900, 1, 1, false};
    bool IsMaxEnabled = false;
    DateRangeThreshold Max{2100, 12, 31, true};

    int ClampYear(int year) const;
    bool IsYearInRange(const DatePicker& picker, int year) const;
    bool IsMonthInRange(const DatePicker& picker, int month, int scopeShift) const;
    bool IsDayInRange(const DatePicker& picker, int day, int scopeShift) const;
};

}
