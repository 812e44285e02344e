#pragma once

#include "ui/kit/pickers/DatePicker.h"
#include "ui/kit/pickers/ScrollTimePicker.h"

/// Works a picker as a participant would: each function names the object to tap next, and null once the picker
/// shows what is wanted. Ask only while IsReady.
namespace Quorvane::Veltaro::PickerTaps {

inline bool IsReady(const ScrollTimePicker& picker)
{
    return picker.HasSelectionTime();
}
bool IsReady(const DatePicker& picker);

/// Raises ArgumentException for a time that the wheels do not offer.
SceneObject* Next(const ScrollTimePicker& picker, TimeSpan time);
/// Only the parts that the picker asks for count. Raises ArgumentException for a date outside its range.
SceneObject* Next(const DatePicker& picker, QDate date);

/// The date in the picker's range that is nearest to `wish`.
QDate NearestInRange(const DatePicker& picker, QDate wish);

}
