/*
 * Links a scroll view to the ScrollContent on its content object. Calls from outside, drags and
 * updates are passed on to the content, which reports back through ItemSelected and
 * ItemDeselected; the flag these two keep decides whether Selection() returns an item.
 */
#include "ui/kit/pickers/ScrollPicker.h"

#include "foundation/logging/LogExtensions.h"

namespace Quorvane::Veltaro {

void ScrollPicker::AppendContentIds(const QStringList& ids)
{
    if (SetUp())
        _content->AppendContentIds(ids);
}

void ScrollPicker::ClearContentIds()
{
    if (SetUp())
        _content->ClearIds();
}

void ScrollPicker::StartAt(const QString& id)
{
    if (SetUp())
        _content->StartAt(*this, id);
}

void ScrollPicker::StartAtOwn()
{
    if (SetUp())
        _content->StartAtOwn(*this);
}

void ScrollPicker::ItemSelected(const ScrollPickerItemInfo& item)
{
    // Set before the event, so that listeners can already read Selection().
    _hasSelection = true;
    OnItemSelected()(item);
}

void ScrollPicker::ItemDeselected()
{
    if (std::exchange(_hasSelection, false))
        OnDeselection()();
}

void ScrollPicker::OnBeginDrag(PointerEventData&)
{
    if (_content)
        _content->DragStarted(*this);
}

void ScrollPicker::OnEndDrag(PointerEventData&)
{
    if (_content)
        _content->DragEnded(*this);
}

void ScrollPicker::OnUpdate()
{
    if (_content)
        _content->UpdateRelativePosition(*this);
}

// Also called by the methods that take ids, so they work before OnCreate has run. It may be
// repeated, as it only looks things up again.
bool ScrollPicker::SetUp()
{
    if (!_scrollRect)
        _scrollRect = Object()->GetComponent<ScrollRect>();
    if (!_scrollRect || !_scrollRect->Content())
        return false;
    // Axis() can name one direction only, and it prefers the vertical.
    if (_scrollRect->IsHorizontal() && _scrollRect->IsVertical()) {
        LogWarn(this, "Scroll Picker supports only one direction. Disabling horizontal scrolling in Scroll Rect.");
        _scrollRect->SetHorizontal(false);
    }
    _content = _scrollRect->Content()->GetComponent<ScrollContent>();
    return _content;
}

}
