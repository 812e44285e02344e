/*
 * Holds the number and page shift of one grid cell and reports its changes of state through
 * events. Set gives it a date, and a tap runs Select, which marks the cell before telling the
 * listeners.
 */
#include "ui/kit/pickers/DatePickerItem.h"

#include "host/controls/Button.h"

namespace Quorvane::Veltaro {

void DatePickerItem::Set(int datePart, int scopeShift, const std::optional<QString>& text)
{
    _datePart = datePart;
    _scopeShift = scopeShift;
    OnSetText()(text.value_or(ToText(datePart)));
    // Raised after the text event, so its listeners find the cell already filled.
    if (!IsInCurrentScope())
        OnOutOfScopeDetected()(datePart, scopeShift);
}

void DatePickerItem::HighlightCurrentDate(int datePart)
{
    if (datePart == _datePart)
        OnHighlightCurrentDate()(_datePart, _scopeShift);
}

void DatePickerItem::Select()
{
    // First, since a listener may fill the page anew and give this cell another date.
    Mark();
    _itemSelected(_datePart, _scopeShift);
}

void DatePickerItem::Mark()
{
    _isSelected = true;
    OnMarked()(_datePart, _scopeShift);
}

void DatePickerItem::Deselect(int selectedDatePart)
{
    // Only a selected cell reports this, and the flag is cleared first, so a repeated call stays
    // silent.
    if (std::exchange(_isSelected, false))
        OnItemDeselected()(selectedDatePart, _scopeShift);
}

void DatePickerItem::Reset()
{
    Deselect(_datePart);
    OnReset()(_datePart, _scopeShift);
}

void DatePickerItem::OnCreate()
{
    if (auto* button = Object()->GetComponent<Button>())
        button->Clicked().Connect(this, [this] { Select(); });
}

}
