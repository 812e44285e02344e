#pragma once

#include "host/controls/ScrollRect.h"
#include "host/fields/InputField.h"

namespace Quorvane::Veltaro {

/// Lets the scroll view on its object grow with the input field inside it up to a limit, and then follow the typing.
/// The field's object must fit itself to its text.
class MultiLineInputFieldScrollableController : public Component,
                                                public IBeginDragHandler,
                                                public IEndDragHandler,
                                                public ILayoutElement {
    Q_OBJECT
    QML_ELEMENT

public:
    /// In the units of the reference screen.
    static constexpr float MaxHeight = 600;

    /// Each comes shortly after the field gains or loses the keyboard, unless the view is being dragged by then.
    Signal<>& OnTextfieldSelectedEvent() { return _selected; }
    Signal<>& OnTextfieldDeselectedEvent() { return _deselected; }
    void OnTextfieldSelected(const QString& /*text*/) { RaiseUnlessScrolling(_selected); }
    void OnTextfieldDeselected(const QString& /*text*/) { RaiseUnlessScrolling(_deselected); }

    void OnBeginDrag(PointerEventData&) override { _isScrolling = true; }
    void OnEndDrag(PointerEventData&) override { _isScrolling = false; }

    float PreferredSize(int axis) const override { return axis == 1 ? _height : -1; }
    int LayoutPriority() const override { return 1; }

protected:
    void OnStart() override;
    void OnLateUpdate() override { FitHeight(); }
    void OnDisable() override { _isScrolling = false; }
    void OnDestroy() override;

private:
    void OnValueChange();
    void FitHeight();
    void RaiseUnlessScrolling(Signal<>& event);

    Signal<> _selected;
    Signal<> _deselected;
    Ref<InputField> _inputField;
    Ref<ScrollRect> _scrollRect;
    float _height = -1;
    bool _isScrolling = false;
};

}
