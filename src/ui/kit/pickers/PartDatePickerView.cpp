/*
 * Fills a grid of date cells from entries that a derived view supplies. Setup clears the cells and
 * rewinds the counter, then InitializeDateItems hands entries to CreateOrUpdateItem, which takes
 * the next cell or makes one when none is left.
 */
#include "ui/kit/pickers/PartDatePickerView.h"

#include "host/app/Templates.h"
#include "ui/kit/pickers/DatePicker.h"

namespace Quorvane::Veltaro {

void PartDatePickerView::Setup(const DatePicker& picker)
{
    if (_items.empty())
        SetupInitialData(picker);
    ResetItems();
    InitializeDateItems(picker);
}

void PartDatePickerView::Show()
{
    Object()->SetActive(true);
    OnShowRequested()();
}

void PartDatePickerView::Hide()
{
    Object()->SetActive(false);
    OnHideRequested()();
}

void PartDatePickerView::ResetItems()
{
    // The grid does not shrink, so cells that a shorter page leaves unused stay in this reset
    // state.
    for (DatePickerItem* item : _items)
        item->Reset();
    _currentItem = 0;
}

void PartDatePickerView::CreateOrUpdateItem(const DatePicker& picker, const Entry& entry)
{
    if (_currentItem == _items.size()) {
        auto* made = Templates::Instantiate(*_itemPrefab, _itemParent)->GetComponent<DatePickerItem>();
        // Connected only when the cell is made, so a reused cell does not report one tap twice.
        made->OnItemSelected().Connect(this, [this](int datePart, int shift) { OnValueSelected()(datePart, shift); });
        made->Reset();
        _items.push_back(made);
    }

    DatePickerItem& item = *_items[_currentItem++];
    item.Set(entry.datePart, entry.scopeShift, entry.text);
    if (entry.holds(DateTime::Now().Date()))
        item.HighlightCurrentDate(entry.datePart);
    if (!entry.isInRange)
        item.SetNotInRange();
    if (picker.PickedDate() && entry.holds(*picker.PickedDate()))
        item.Mark();
}

}
