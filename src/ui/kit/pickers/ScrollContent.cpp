/*
 * Runs a wheel by measuring how far its items lie from the middle of the viewport.
 * UpdateRelativePosition, called on the picker's updates, makes the items, finishes the set-up
 * once the viewport has a size, picks the nearest item as current and lets Settle pull the wheel
 * onto its target. Taps and StartAt only set a target; the selection is announced by Settle in an
 * update. _currentItem and _targetItem point into _items, so that vector must not grow once they
 * are set.
 */
#include "ui/kit/pickers/ScrollContent.h"

#include "foundation/logging/LogExtensions.h"
#include "host/app/Templates.h"
#include "host/frames/FrameLoop.h"
#include "ui/kit/pickers/ScrollPicker.h"

namespace Quorvane::Veltaro {
namespace {

/// In pixels.
constexpr float Tolerance = 1;

/// From the middle of the viewport to the middle of the item.
float OffsetOf(const ScrollPicker& picker, const ScrollPickerItemInfo& info)
{
    const SceneObject* item = info.Item->Object();
    const Vector2 middle = picker.Viewport()->WorldToLocal(item->LocalToWorld(item->LocalRect().Center()));
    return (middle - picker.Viewport()->LocalRect().Center())[picker.Axis()];
}

/// A glide or a drag that is under way goes on from the new place.
void MoveContent(const ScrollPicker& picker, float distance)
{
    ScrollRect& view = *picker.GetScrollRect();
    const int axis = picker.Axis();
    const float hidden = (view.Content()->Size() - view.Viewport()->Size())[axis];
    const Vector2 velocity = view.Velocity();
    view.SetNormalizedPosition(axis, view.NormalizedPosition(axis) - distance / hidden);
    view.SetVelocity(velocity);
}

}

void ScrollContent::Initialize(ScrollPicker& picker)
{
    if (_initState != InitState::None)
        return;
    _initState = InitState::InitStarted;
    for (SceneObject* child : Object()->Children())
        AddItem(picker, child);
    AddItemsOf(picker, _contentIds);
    if (_items.empty())
        LogError(this, "No items below scroll content. Make sure to call Initialize() first.");
}

void ScrollContent::UpdateRelativePosition(ScrollPicker& picker)
{
    Initialize(picker);
    if (_items.empty() || !_layoutGroup || picker.Viewport()->Size()[picker.Axis()] <= 0)
        return;
    if (_initState != InitState::Initialized)
        FinishInitialization(picker);
    KeepEndsReachable(picker);

    const auto distance = [&picker](const ScrollPickerItemInfo& item) { return std::abs(OffsetOf(picker, item)); };
    // A wheel at rest ends here, until something moves its item by more than the tolerance.
    if (picker.Selection() && distance(*_currentItem) <= Tolerance)
        return;
    // Must come before _currentItem changes, so that the item being left gets the event.
    Deselect(picker);
    _currentItem = &*std::ranges::min_element(_items, {}, distance);
    if (picker.IsInfinite())
        Wrap(picker);
    if (!picker.IsDragging())
        Settle(picker);
}

void ScrollContent::DragStarted(ScrollPicker& picker)
{
    // Without a target, the wheel settles on whatever is nearest after the release, not on an item
    // tapped earlier.
    Deselect(picker);
    _targetItem = nullptr;
}

void ScrollContent::DragEnded(ScrollPicker& picker)
{
    // Let go beyond an end, the wheel must not glide on.
    const float position = picker.GetScrollRect()->NormalizedPosition(picker.Axis());
    if (position <= 0 || position >= 1)
        picker.GetScrollRect()->SetVelocity({});
}

void ScrollContent::StartAt(ScrollPicker& picker, const QString& id)
{
    // Kept for FinishInitialization, which looks for it if the wheel is not ready yet.
    _startId = id;
    if (_initState == InitState::Initialized)
        Centre(picker, id);
}

void ScrollContent::StartAtOwn(ScrollPicker& picker)
{
    _startId.clear();
    if (_initState == InitState::Initialized)
        Centre(picker, _ownStartId);
}

void ScrollContent::Centre(ScrollPicker& picker, const QString& id)
{
    // Of an endless wheel's copies, the one nearest to the middle.
    const auto distance = [&](const ScrollPickerItemInfo& item) {
        return item.Id == id ? std::abs(OffsetOf(picker, item)) : std::numeric_limits<float>::infinity();
    };
    const auto found = std::ranges::min_element(_items, {}, distance);
    // Other ids count as infinitely far, so a wrong id here means that no item matches, and the
    // wheel stays where it is.
    if (found == _items.end() || found->Id != id)
        return;
    SetTarget(picker, *found);
    MoveContent(picker, -OffsetOf(picker, *found));
}

void ScrollContent::SetTargetItem(ScrollPicker& picker, const ScrollPickerItem& item)
{
    // Compared by object, not by id, because the copies on an endless wheel share their ids.
    const auto found = std::ranges::find_if(_items, [&item](const auto& info) { return info.Item.Get() == &item; });
    if (_initState == InitState::Initialized && found != _items.end())
        SetTarget(picker, *found);
}

void ScrollContent::OnCreate()
{
    _layoutGroup = Object()->GetComponent<HorizontalOrVerticalLayoutGroup>();
    if (!_layoutGroup)
        LogError(this, "ScrollContent expects to have an Axis Aligned (Horizontal or Vertical) Layout Group attached.");
}

void ScrollContent::AddItem(ScrollPicker& picker, SceneObject* object)
{
    auto* item = object->GetComponent<ScrollPickerItem>();
    if (!item)
        return LogError(this, "Items inside a Scroll Content must have a Scroll Picker Item attached.");
    _items.push_back({item, object->Name(), static_cast<int>(_items.size())});
    item->OnClickEventHandler().Connect(
        &picker, [this, &picker](const ScrollPickerItem& clicked) { SetTargetItem(picker, clicked); });
    item->OnInitialize()(object->Name());
}

void ScrollContent::AddItemsOf(ScrollPicker& picker, const QStringList& ids)
{
    if (!_itemPrefab && !ids.empty())
        return LogError(this, "Item Prefab must be specified when items are created through content ids.");
    for (const QString& id : ids) {
        SceneObject* object = Templates::Instantiate(*_itemPrefab, Object());
        object->SetName(id);
        AddItem(picker, object);
    }
}

// The order matters: the rebuild gives the items the sizes that FillViewport adds up, and the
// copies must exist before _currentItem points into _items.
void ScrollContent::FinishInitialization(ScrollPicker& picker)
{
    LayoutRebuilder::ForceRebuild(Object());
    if (picker.IsInfinite())
        FillViewport(picker);
    // Six items give 3 and five give 3 as well; the modulo turns the 1 of a single item into 0.
    const int middle = picker.IsInfinite() ? static_cast<int>((_items.size() + 1) / 2 % _items.size()) : 0;
    _currentItem = &_items[middle];
    _ownStartId = _currentItem->Id;
    // Of an endless wheel's copies, the one nearest the middle, so that it can turn either way.
    for (const ScrollPickerItemInfo& item : _items) {
        if (item.Id == _startId
            && (_currentItem->Id != _startId || std::abs(item.Index - middle) < std::abs(_currentItem->Index - middle)))
            _currentItem = &item;
    }
    _initState = InitState::Initialized;
}

void ScrollContent::FillViewport(ScrollPicker& picker)
{
    // The ids are collected first, since AddItemsOf appends to the list that is being read.
    QStringList ids;
    float total = 0;
    float largest = 0;
    for (const ScrollPickerItemInfo& info : _items) {
        const float size = info.Item->Object()->Size()[picker.Axis()] + _layoutGroup->Spacing();
        ids += info.Id;
        total += size;
        largest = std::max(largest, size);
    }
    // An item must be out of sight at either end before it can change sides.
    const float needed = picker.Viewport()->Size()[picker.Axis()] + 2 * largest;
    // Adds whole rounds. Three items of 50 with spacing make 150; a viewport of 300 needs 400, so
    // two rounds bring it to 450. A total of zero would never reach the goal, hence the check.
    for (float filled = total; total > 0 && filled < needed; filled += total)
        AddItemsOf(picker, ids);
}

// Pads both ends so that the first and the last item can reach the middle: a viewport of 300 and
// an item of 40 give a margin of 130. It goes by the children, not by _items, because Wrap
// reorders only the children. The first run also brings the start item to the middle.
void ScrollContent::KeepEndsReachable(ScrollPicker& picker)
{
    const int axis = picker.Axis();
    const float view = picker.Viewport()->Size()[axis];
    const auto marginFor = [&](const SceneObject* item) { return Mathf::RoundToInt((view - item->Size()[axis]) / 2); };
    RectOffset padding = _layoutGroup->Padding();
    (axis == 0 ? padding.left : padding.top) = marginFor(Object()->Children().front());
    (axis == 0 ? padding.right : padding.bottom) = marginFor(Object()->Children().back());
    if (padding == _layoutGroup->Padding() && _knownSize == Object()->Size())
        return;

    // Everything has shifted, which must not change the choice.
    _layoutGroup->SetPadding(padding);
    LayoutRebuilder::ForceRebuild(Object());
    _knownSize = Object()->Size();
    MoveContent(picker, -OffsetOf(picker, *_currentItem));
}

// Moves children from one end to the other until the current item is the middle child. With nine
// children and the current one at 6, the excess is 2, so the first two go to the end and it lands
// at 4.
void ScrollContent::Wrap(ScrollPicker& picker)
{
    const auto& children = Object()->Children();
    const int count = static_cast<int>(children.size());
    int excess = _currentItem->Item->Object()->SiblingIndex() - count / 2;
    if (excess == 0)
        return;

    // Measured before the reordering, so that the content can be shifted back afterwards and the
    // current item does not appear to jump.
    const float offset = OffsetOf(picker, *_currentItem);
    for (; excess > 0; --excess)
        children.front()->SetSiblingIndex(count - 1);
    for (; excess < 0; ++excess)
        children.back()->SetSiblingIndex(0);
    LayoutRebuilder::ForceRebuild(Object());
    MoveContent(picker, offset - OffsetOf(picker, *_currentItem));
}

void ScrollContent::Settle(ScrollPicker& picker)
{
    // A faster glide runs on by itself; the pull towards an item starts only below this speed.
    if (std::abs(picker.GetScrollRect()->Velocity()[picker.Axis()]) > _minScrollVelocity)
        return;
    if (!_targetItem)
        SetTarget(picker, *_currentItem);

    const float way = -OffsetOf(picker, *_targetItem);
    const float reach = _minScrollVelocity * FrameLoop::DeltaTime();
    // One frame's step: at 100 pixels a second and 0.02 seconds it is at most 2 pixels. A way no
    // longer than that is covered in full, so the wheel does not overshoot.
    MoveContent(picker, std::clamp(way, -reach, reach));
    if (std::abs(way) > std::max(reach, Tolerance))
        return;
    // Set before the events, because the picker's Selection() returns the current item. Clearing
    // the target lets the next movement choose anew.
    _currentItem = std::exchange(_targetItem, nullptr);
    _currentItem->Item->OnSelect()();
    picker.ItemSelected(*_currentItem);
}

// Runs on each update while the wheel is moving, so an item may get OnDeselect repeatedly, while
// the picker reports only the change.
void ScrollContent::Deselect(ScrollPicker& picker)
{
    if (_currentItem)
        _currentItem->Item->OnDeselect()();
    picker.ItemDeselected();
}

void ScrollContent::SetTarget(ScrollPicker& picker, const ScrollPickerItemInfo& item)
{
    Deselect(picker);
    // Stops the glide, which Settle would otherwise let run on before it heads for the target.
    picker.GetScrollRect()->SetVelocity({});
    _targetItem = &item;
}

}
