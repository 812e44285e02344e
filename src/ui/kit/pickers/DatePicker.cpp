/*
 * Leads the user from the largest part of the date that is asked for to the smallest, keeping the
 * state in the three Selection values. A tap reaches one of the Selected handlers, which first
 * moves to the page the cell belongs to, then stores the value and calls Advance. Advance opens
 * the next smaller part or, after the last one, fixes the picked date and raises OnDateSelected.
 * Page turns go through ShiftMonths too, and ShowScope refills the visible view. Prepare has to
 * run before any of this, from Reset or OnStart.
 */
#include "ui/kit/pickers/DatePicker.h"

#include "app/localization/Loca.h"
#include "foundation/logging/LogExtensions.h"

namespace Quorvane::Veltaro {
namespace {

constexpr std::array Scopes{PickerScope::Year, PickerScope::Month, PickerScope::Day};

void SetInteractable(Button* button, bool interactable)
{
    if (button)
        button->SetInteractable(interactable);
}

}

Culture DatePicker::GetCulture() const
{
    return _culture ? *_culture : Loca::Culture();
}

QString DatePicker::ToLongDateString() const
{
    const QDate date = DescribedDate();
    const bool years = YearInfo.CanPick();
    const bool days = DayInfo.CanPick();
    if (MonthInfo.CanPick()) {
        if (!years && !days)
            return GetCulture().MonthName(date.month());
        // "M" gives month and day, "D" the full date, "Y" month and year.
        return GetCulture().Format(DateTime(date), !years ? "M" : days ? "D" : "Y");
    }
    if (years)
        return ToText(date.year());
    return days ? ToText(date.day()) : "?";
}

void DatePicker::SetCurrentPickerScope(PickerScope scope)
{
    if (scope != _scope)
        ShowScope(scope);
}

const ScopeInfo& DatePicker::InfoOf(PickerScope scope) const
{
    return scope == PickerScope::Year ? YearInfo : scope == PickerScope::Month ? MonthInfo : DayInfo;
}

void DatePicker::SetLargerScope()
{
    if (const auto larger = NextScope(-1))
        ShowScope(*larger);
}

void DatePicker::Reset()
{
    Prepare();
    _pickedDate.reset();
    // If no part can be picked, Day is the fallback, and ShowScope logs an error if that has no
    // view either.
    const auto largest = std::ranges::find_if(Scopes, [this](PickerScope scope) { return InfoOf(scope).CanPick(); });
    ShowScope(largest == Scopes.end() ? PickerScope::Day : *largest);
}

void DatePicker::OnStart()
{
    if (!_isPrepared)
        Reset();
}

void DatePicker::Prepare()
{
    // Runs once: connecting again would handle each tap twice. Parts are checked for CanPick only
    // here, so one enabled later gets no handler.
    if (std::exchange(_isPrepared, true))
        return;
    if (YearInfo.CanPick())
        YearInfo.Selection = Range.ClampYear(DateTime::Now().Year());

    const auto listen = [this](const ScopeInfo& info, void (DatePicker::*handler)(int, int)) {
        if (info.CanPick())
            info.Picker->OnValueSelected().Connect(this, std::bind_front(handler, this));
    };
    listen(YearInfo, &DatePicker::YearSelected);
    listen(MonthInfo, &DatePicker::MonthSelected);
    listen(DayInfo, &DatePicker::DaySelected);

    const auto bind = [this](Button* button, void (DatePicker::*action)()) {
        if (button)
            button->Clicked().Connect(this, std::bind_front(action, this));
    };
    bind(_earlierButton, &DatePicker::SetScopeEarlier);
    bind(_laterButton, &DatePicker::SetScopeLater);
    bind(_largerScopeButton, &DatePicker::SetLargerScope);
}

void DatePicker::YearSelected(int year, int /*shift*/)
{
    YearInfo.Selection = Range.ClampYear(year);
    Advance();
}

void DatePicker::MonthSelected(int month, int shift)
{
    // The shift must come before the assignment, since ShiftMonths writes the month as well.
    ShiftMonths(12 * shift);
    MonthInfo.Selection = month;
    Advance();
}

void DatePicker::DaySelected(int day, int shift)
{
    // Tapping 1 February on the January page arrives as day 1 with shift 1, so the month moves on
    // before the day is stored.
    ShiftMonths(shift);
    DayInfo.Selection = day;
    Advance();
}

void DatePicker::Advance()
{
    if (const auto smaller = NextScope(1))
        return ShowScope(*smaller);
    _pickedDate = QDate(Year(), Month(), Day());
    // The tapped cell may belong to a neighbouring page, from which the next tap would count.
    ShowScope(_scope);
    OnDateSelected()(*this);
}

void DatePicker::ShiftScope(int direction)
{
    if (!CurrentPicker())
        return;
    const auto [years, months] = CurrentPicker()->GetScopeDeltas();
    ShiftMonths(direction * (12 * years + months));
    ShowScope(_scope);
}

void DatePicker::ShiftMonths(int months)
{
    // Months are counted through from year 0, so that a shift carries into the year: December 2023
    // is 24287, and one more gives 24288, which is month 1 of 2024. The limit is the calendar, not
    // Range.
    const int index =
        std::clamp(12 * Year() + Month() - 1 + months, 12 * DateRange::FirstYear, 12 * DateRange::LastYear + 11);
    MonthInfo.Selection = index % 12 + 1;
    // A year that is not asked for stays the leap year.
    if (YearInfo.CanPick())
        YearInfo.Selection = index / 12;
}

void DatePicker::ShowScope(PickerScope scope)
{
    _scope = scope;
    for (const PickerScope other : Scopes) {
        if (other != scope && InfoOf(other).Picker)
            InfoOf(other).Picker->Hide();
    }
    // By now the scope has changed and the other views are hidden, so a missing view leaves no
    // grid showing.
    PartDatePickerView* view = CurrentPicker();
    if (!view)
        return LogErrorFormat(this, "Current Picker not set ({0}).", scope);
    view->Show();
    view->Setup(*this);
    OnSetTitle()(view->GetTitle(*this));

    const bool hasLargerScope = NextScope(-1).has_value();
    SetInteractable(_largerScopeButton, hasLargerScope);
    // Years can be paged by themselves, months and days only if a larger part is asked for.
    for (Button* button : {_earlierButton, _laterButton})
        SetInteractable(button, hasLargerScope || scope == PickerScope::Year);
}

std::optional<PickerScope> DatePicker::NextScope(int direction) const
{
    // Parts that are not asked for are skipped: without months, the step down from Year lands on
    // Day.
    for (int index = static_cast<int>(_scope) + direction; index >= 0 && index < std::ssize(Scopes);
         index += direction) {
        if (InfoOf(Scopes[index]).CanPick())
            return Scopes[index];
    }
    return std::nullopt;
}

QDate DatePicker::DescribedDate() const
{
    // The day is cut to the length of the month, as 31 with April selected would make an invalid
    // date; here it becomes 30.
    return _pickedDate.value_or(QDate(Year(), Month(), std::min(Day(), FirstOfMonth().daysInMonth())));
}

}
