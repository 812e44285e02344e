#pragma once

#include "host/controls/Button.h"
#include "host/localization/Culture.h"
#include "ui/kit/pickers/DatePickerViews.h"
#include "ui/kit/pickers/DateRange.h"

namespace Quorvane::Veltaro {

VELTARO_ENUM(PickerScope, Year, Month, Day)

/// Whether a part of the date is asked for, what it stands at, and the grid in which it is picked.
struct ScopeInfo {
    int Selection;
    bool Pick = true;
    PartDatePickerView* Picker = nullptr;

    bool CanPick() const { return Pick && Picker; }
};

/// A calendar in which the year, then the month, then the day is tapped. Set it up before its first frame.
class DatePicker : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quorvane::Veltaro::PartDatePickerView* yearPicker READ YearView WRITE SetYearView)
    Q_PROPERTY(Quorvane::Veltaro::PartDatePickerView* monthPicker READ MonthView WRITE SetMonthView)
    Q_PROPERTY(Quorvane::Veltaro::PartDatePickerView* dayPicker READ DayView WRITE SetDayView)
    Q_PROPERTY(Quorvane::Button* earlierButton MEMBER _earlierButton)
    Q_PROPERTY(Quorvane::Button* laterButton MEMBER _laterButton)
    Q_PROPERTY(Quorvane::Button* largerScopeButton MEMBER _largerScopeButton)
    PICKER_EVENT(PickerTextEvent, OnSetTitle, whenTitleSet)
    /// When the smallest part that is asked for has been tapped.
    PICKER_EVENT(DateSelectedEvent, OnDateSelected, whenDateSelected)

public:
    /// A leap year, so that a date without a year can be 29 February.
    ScopeInfo YearInfo{1972};
    ScopeInfo MonthInfo{1};
    ScopeInfo DayInfo{1};
    DateRange Range;

    /// By default that of the current language.
    Culture GetCulture() const;
    void SetCulture(const Culture& culture) { _culture = culture; }

    /// These follow the page that is shown. While OnDateSelected is raised they are the picked date.
    int Year() const { return YearInfo.Selection; }
    int Month() const { return MonthInfo.Selection; }
    int Day() const { return DayInfo.Selection; }
    QDate FirstOfMonth() const { return {Year(), Month(), 1}; }
    /// The last one since Reset. Turning the pages does not change it.
    std::optional<QDate> PickedDate() const { return _pickedDate; }
    /// The parts that are asked for, of the picked date if there is one.
    QString ToLongDateString() const;

    PickerScope CurrentPickerScope() const { return _scope; }
    void SetCurrentPickerScope(PickerScope scope);
    PartDatePickerView* CurrentPicker() const { return InfoOf(_scope).Picker; }
    const ScopeInfo& InfoOf(PickerScope scope) const;

    void SetScopeEarlier() { ShiftScope(-1); }
    void SetScopeLater() { ShiftScope(1); }
    void SetLargerScope();
    /// Back to the largest part that is asked for, with nothing picked.
    void Reset();

    Button* EarlierButton() const { return _earlierButton; }
    Button* LaterButton() const { return _laterButton; }
    Button* LargerScopeButton() const { return _largerScopeButton; }

protected:
    void OnStart() override;

private:
    PartDatePickerView* YearView() const { return YearInfo.Picker; }
    void SetYearView(PartDatePickerView* view) { YearInfo.Picker = view; }
    PartDatePickerView* MonthView() const { return MonthInfo.Picker; }
    void SetMonthView(PartDatePickerView* view) { MonthInfo.Picker = view; }
    PartDatePickerView* DayView() const { return DayInfo.Picker; }
    void SetDayView(PartDatePickerView* view) { DayInfo.Picker = view; }

    void Prepare();
    void YearSelected(int year, int shift);
    void MonthSelected(int month, int shift);
    void DaySelected(int day, int shift);
    void Advance();
    void ShiftScope(int direction);
    void ShiftMonths(int months);
    void ShowScope(PickerScope scope);
    /// The nearest scope that is asked for: a smaller one in the direction 1, a larger one in the direction -1.
    std::optional<PickerScope> NextScope(int direction) const;
    QDate DescribedDate() const;

    std::optional<Culture> _culture;
    std::optional<QDate> _pickedDate;
    Button* _earlierButton = nullptr;
    Button* _laterButton = nullptr;
    Button* _largerScopeButton = nullptr;
    PickerScope _scope = PickerScope::Year;
    bool _isPrepared = false;
};

}
