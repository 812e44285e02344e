/*
 * Turns a time of day into item ids for two or three wheels and reads it back from the ids on
 * which they rest. Initialize must come first, since it sets the culture and the 12 or 24 hour
 * form on which the ids depend. The last time read is kept, because a moving or hidden wheel has
 * no selection.
 */
#include "ui/kit/pickers/ScrollTimePicker.h"

#include "app/localization/Loca.h"

namespace Quorvane::Veltaro {
namespace {

QString TwoDigits(int number)
{
    return ToText(number).rightJustified(2, '0');
}

}

void ScrollTimePicker::Initialize(const std::optional<Culture>& culture)
{
    _isInitialized = true;
    _culture = culture.value_or(Loca::Culture());
    _useAmPm = _culture.LongTimePattern().endsWith("tt");

    QStringList hours;
    for (int hour = 0; hour < (_useAmPm ? 12 : 24); ++hour)
        hours += HourId(hour);
    Fill(*_hourPicker, hours);

    QStringList minutes;
    // An interval of 15 gives 00, 15, 30 and 45. The lower bound of 1 keeps the loop from running
    // forever on zero.
    for (int minute = 0; minute < 60; minute += std::max(_minuteIntervall, 1))
        minutes += TwoDigits(minute);
    Fill(*_minutePicker, minutes);

    if (_useAmPm)
        Fill(*_amPmPicker, {AmDesignator(), PmDesignator()});
    (_amPmPickerContainer ? _amPmPickerContainer : _amPmPicker->Object())->SetActive(_useAmPm);
}

void ScrollTimePicker::StartAt(const std::optional<TimeSpan>& time)
{
    if (!time) {
        // Only the wheels matter here; the ids are ignored.
        for (const auto& [wheel, id] : IdsOf({}))
            wheel->StartAtOwn();
        return;
    }
    for (const auto& [wheel, id] : IdsOf(*time))
        wheel->StartAt(id);
    // SelectedTime returns this until the wheels have come to rest.
    _lastTime = *time;
}

bool ScrollTimePicker::HasSelectionTime() const
{
    return _hourPicker->Selection() && _minutePicker->Selection() && (!_useAmPm || _amPmPicker->Selection());
}

TimeSpan ScrollTimePicker::SelectedTime() const
{
    if (HasSelectionTime()) {
        int hour = _hourPicker->Selection()->Id.toInt();
        // 12 AM becomes 0, 12 PM becomes 12 and 3 PM becomes 15.
        if (_useAmPm)
            hour = hour % 12 + (_amPmPicker->Selection()->Id == PmDesignator() ? 12 : 0);
        _lastTime = TimeSpan(hour, _minutePicker->Selection()->Id.toInt(), 0);
    }
    return _lastTime;
}

QString ScrollTimePicker::ToString() const
{
    return TextOf(SelectedTime(), _culture);
}

QString ScrollTimePicker::TextOf(TimeSpan time, const Culture& culture)
{
    // The time is added to a default date only because the culture formats dates; the pattern
    // prints just the time.
    return culture.Format(DateTime() + time, "t");
}

ScrollTimePicker::WheelIds ScrollTimePicker::IdsOf(TimeSpan time) const
{
    WheelIds ids{{_hourPicker, HourId(time.Hours())}, {_minutePicker, TwoDigits(time.Minutes())}};
    if (_useAmPm)
        ids.emplace_back(_amPmPicker, time.Hours() < 12 ? AmDesignator() : PmDesignator());
    return ids;
}

void ScrollTimePicker::OnCreate()
{
    // A hidden picker is created only when it is shown, long after its screen has initialized it.
    if (_autoInitialize && !_isInitialized)
        Initialize(Culture(_cultureOnAutoInitialize));
}

void ScrollTimePicker::Fill(ScrollPicker& wheel, const QStringList& ids)
{
    wheel.ClearContentIds();
    wheel.AppendContentIds(ids);

    // Initialize may run again, and without this the handler would be called twice.
    wheel.OnItemSelected().Disconnect(this);
    wheel.OnItemSelected().Connect(this, [this](const ScrollPickerItemInfo&) {
        // Read now, since hidden wheels have no selection.
        SelectedTime();
        _selectionStateChanged(HasSelectionTime());
    });
    wheel.OnDeselection().Disconnect(this);
    wheel.OnDeselection().Connect(this, [this] { _selectionStateChanged(false); });
}

QString ScrollTimePicker::HourId(int hourOfDay) const
{
    // On a 12 hour wheel 0 and 12 both give 12, and 13 gives 1.
    const int hour = _useAmPm ? (hourOfDay + 11) % 12 + 1 : hourOfDay;
    return _hoursHaveLeadingZero ? TwoDigits(hour) : ToText(hour);
}

}
