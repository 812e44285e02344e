#pragma once

#include "ui/kit/pickers/DatePickerItem.h"

#include <QDate>
#include <QQmlComponent>

namespace Quorvane::Veltaro {

/// Base of the grids in which the year, the month or the day is picked. Its cells are made once and then reused.
class PartDatePickerView : public Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Quorvane::SceneObject* itemParent MEMBER _itemParent)
    Q_PROPERTY(QQmlComponent* itemPrefab MEMBER _itemPrefab)
    PICKER_EVENT(PickerDateEvent, OnValueSelected, whenValueSelected)
    PICKER_EVENT(PickerEvent, OnShowRequested, whenShown)
    PICKER_EVENT(PickerEvent, OnHideRequested, whenHidden)

public:
    /// How far one page lies from the next.
    struct ScopeDeltas {
        int yearShift = 0;
        int monthShift = 0;
    };

    /// Fills the grid with the page on which the picker stands.
    void Setup(const DatePicker& picker);
    void Show();
    void Hide();
    void ResetItems();
    const std::vector<DatePickerItem*>& Items() const { return _items; }

    virtual ScopeDeltas GetScopeDeltas() const = 0;
    virtual QString GetTitle(const DatePicker& picker) const = 0;

protected:
    struct Entry {
        int datePart;
        int scopeShift = 0;
        std::optional<QString> text;
        bool isInRange;
        /// Whether the cell stands for that date.
        std::function<bool(QDate)> holds;
    };

    virtual void SetupInitialData(const DatePicker&) { }
    virtual void InitializeDateItems(const DatePicker& picker) = 0;
    void CreateOrUpdateItem(const DatePicker& picker, const Entry& entry);

private:
    SceneObject* _itemParent = nullptr;
    QQmlComponent* _itemPrefab = nullptr;
    std::vector<DatePickerItem*> _items;
    size_t _currentItem = 0;
};

}
