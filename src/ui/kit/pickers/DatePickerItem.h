#pragma once

#include "host/scene/SceneObject.h"
#include "ui/kit/pickers/PickerEvent.h"

namespace Quorvane::Veltaro {

/// One cell of a date picker's grid. The button on its object selects it.
class DatePickerItem : public Component {
    Q_OBJECT
    QML_ELEMENT
    PICKER_EVENT(PickerTextEvent, OnSetText, whenTextSet)
    PICKER_EVENT(PickerDateEvent, OnHighlightCurrentDate, whenCurrentDate)
    PICKER_EVENT(PickerDateEvent, OnOutOfScopeDetected, whenOutOfScope)
    PICKER_EVENT(PickerDateEvent, OnNotInRangeDetected, whenNotInRange)
    PICKER_EVENT(PickerDateEvent, OnItemDeselected, whenDeselected)
    PICKER_EVENT(PickerDateEvent, OnReset, whenReset)
    /// Also when the cell only shows a choice that was made before its page was filled.
    PICKER_EVENT(PickerDateEvent, OnMarked, whenSelected)

public:
    int DatePart() const { return _datePart; }
    int ScopeShift() const { return _scopeShift; }
    bool IsInCurrentScope() const { return _scopeShift == 0; }
    bool IsSelected() const { return _isSelected; }
    Signal<int, int>& OnItemSelected() { return _itemSelected; }

    /// Without a text it shows the number.
    void Set(int datePart, int scopeShift, const std::optional<QString>& text = {});
    void HighlightCurrentDate(int datePart);
    void SetNotInRange() { OnNotInRangeDetected()(_datePart, _scopeShift); }
    void Select();
    void Mark();
    void Deselect(int selectedDatePart);
    void Reset();

protected:
    void OnCreate() override;

private:
    Signal<int, int> _itemSelected;
    int _datePart = 0;
    int _scopeShift = 0;
    bool _isSelected = false;
};

/// The name of a weekday above the day grid.
class DatePickerLabel : public Component {
    Q_OBJECT
    QML_ELEMENT
    PICKER_EVENT(PickerTextEvent, OnSetText, whenTextSet)

public:
    void SetText(const QString& text) { OnSetText()(text); }
};

}
