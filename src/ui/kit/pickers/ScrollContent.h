#pragma once

#include "host/layout/HorizontalOrVerticalLayoutGroup.h"
#include "ui/kit/pickers/ScrollPickerItem.h"

#include <QQmlComponent>

namespace Quorvane::Veltaro {

class ScrollPicker;

/// The row or column of a wheel's items: it makes them, brings one to the middle, and lets an endless wheel wrap.
/// It goes by where the items lie, so it holds when the screen changes its size.
class ScrollContent : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList contentIds MEMBER _contentIds)
    Q_PROPERTY(QQmlComponent* itemPrefab MEMBER _itemPrefab)
    /// In pixels a second: the speed below which the wheel stops gliding, and at which it then moves to an item.
    Q_PROPERTY(float minScrollVelocity MEMBER _minScrollVelocity)

public:
    void AppendContentId(const QString& id) { _contentIds += id; }
    void AppendContentIds(const QStringList& ids) { _contentIds += ids; }
    void ClearIds() { _contentIds.clear(); }

    /// The one nearest to the middle. Null until the wheel is initialized.
    const ScrollPickerItemInfo* CurrentItem() const { return _currentItem; }
    const std::vector<ScrollPickerItemInfo>& Items() const { return _items; }

    /// Makes the items, once. The wheel is ready with the first update in which its viewport has a size.
    void Initialize(ScrollPicker& picker);
    void UpdateRelativePosition(ScrollPicker& picker);
    void DragStarted(ScrollPicker& picker);
    void DragEnded(ScrollPicker& picker);
    /// Puts the item with that id in the middle at once, or when the wheel is first shown; else it starts at its own.
    void StartAt(ScrollPicker& picker, const QString& id);
    /// Puts the item back in the middle that the wheel starts at by itself.
    void StartAtOwn(ScrollPicker& picker);
    /// Turns the wheel to that item.
    void SetTargetItem(ScrollPicker& picker, const ScrollPickerItem& item);

protected:
    void OnCreate() override;

private:
    enum class InitState { None, InitStarted, Initialized };

    void AddItem(ScrollPicker& picker, SceneObject* object);
    void AddItemsOf(ScrollPicker& picker, const QStringList& ids);
    void FinishInitialization(ScrollPicker& picker);
    void FillViewport(ScrollPicker& picker);
    void KeepEndsReachable(ScrollPicker& picker);
    void Wrap(ScrollPicker& picker);
    void Settle(ScrollPicker& picker);
    void Deselect(ScrollPicker& picker);
    void SetTarget(ScrollPicker& picker, const ScrollPickerItemInfo& item);
    void Centre(ScrollPicker& picker, const QString& id);

    Ref<HorizontalOrVerticalLayoutGroup> _layoutGroup;
    QStringList _contentIds;
    QString _startId;
    QString _ownStartId;
    QQmlComponent* _itemPrefab = nullptr;
    float _minScrollVelocity = 100;
    /// Complete before the two pointers into it are set.
    std::vector<ScrollPickerItemInfo> _items;
    const ScrollPickerItemInfo* _currentItem = nullptr;
    const ScrollPickerItemInfo* _targetItem = nullptr;
    Vector2 _knownSize;
    InitState _initState = InitState::None;
};

}
