#pragma once

#include "host/controls/ScrollRect.h"
#include "ui/kit/pickers/ScrollContent.h"

namespace Quorvane::Veltaro {

/// Makes the scroll view on its object a wheel, which comes to rest with one item in its middle.
class ScrollPicker : public Component, public IBeginDragHandler, public IEndDragHandler {
    Q_OBJECT
    QML_ELEMENT
    /// The first item follows the last.
    Q_PROPERTY(bool isInfinite MEMBER _isInfinite)
    PICKER_EVENT(ScrollPickerItemSelectedEvent, OnItemSelected, whenItemSelected)
    PICKER_EVENT(PickerEvent, OnDeselection, whenDeselected)

public:
    bool IsInfinite() const { return _isInfinite; }
    ScrollRect* GetScrollRect() const { return _scrollRect; }
    SceneObject* Viewport() const { return _scrollRect->Viewport(); }
    ScrollContent* Content() const { return _content; }
    int Axis() const { return _scrollRect->IsVertical() ? 1 : 0; }
    bool IsDragging() const { return _scrollRect->IsDragging(); }

    /// Null while the wheel moves.
    const ScrollPickerItemInfo* Selection() const { return _hasSelection ? _content->CurrentItem() : nullptr; }

    /// Ids count only until the wheel is first shown.
    void AppendContentId(const QString& id) { AppendContentIds({id}); }
    void AppendContentIds(const QStringList& ids);
    void ClearContentIds();
    /// Puts that item in the middle at once, or when the wheel is first shown.
    void StartAt(const QString& id);
    /// Puts the item in the middle that the wheel starts at by itself.
    void StartAtOwn();

    /// For the content, when it has come to rest and when it sets off.
    void ItemSelected(const ScrollPickerItemInfo& item);
    void ItemDeselected();

    void OnBeginDrag(PointerEventData&) override;
    void OnEndDrag(PointerEventData&) override;

protected:
    void OnCreate() override { SetUp(); }
    void OnUpdate() override;
    /// So that it announces its selection anew when it is shown again.
    void OnDisable() override { _hasSelection = false; }

private:
    /// Whether there is a scroll view with a ScrollContent.
    bool SetUp();

    Ref<ScrollRect> _scrollRect;
    Ref<ScrollContent> _content;
    bool _isInfinite = false;
    bool _hasSelection = false;
};

}
