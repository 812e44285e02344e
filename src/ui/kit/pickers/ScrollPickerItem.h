#pragma once

#include "host/input/Handlers.h"
#include "host/scene/SceneObject.h"
#include "ui/kit/pickers/PickerEvent.h"

namespace Quorvane::Veltaro {

/// One entry of a wheel. Its id is the name of its object.
class ScrollPickerItem : public Component, public IPointerClickHandler {
    Q_OBJECT
    QML_ELEMENT
    PICKER_EVENT(PickerTextEvent, OnInitialize, whenInitialized)
    PICKER_EVENT(PickerEvent, OnSelect, whenSelected)
    PICKER_EVENT(PickerEvent, OnDeselect, whenDeselected)

public:
    Signal<ScrollPickerItem&>& OnClickEventHandler() { return _clicked; }

    void OnPointerClick(PointerEventData&) override { _clicked(*this); }

private:
    Signal<ScrollPickerItem&> _clicked;
};

struct ScrollPickerItemInfo {
    Ref<ScrollPickerItem> Item;
    QString Id;
    /// In the order in which the items were made.
    int Index = 0;
};

}
