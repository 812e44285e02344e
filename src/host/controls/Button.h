/*
 * Passes a pointer click on to the listeners of a signal, without the details of the pointer.
 */
#pragma once

#include "host/controls/Selectable.h"
#include "host/core/Signal.h"

namespace Quorvane {

/// A control that is clicked.
class Button : public Selectable, public IPointerClickHandler {
    Q_OBJECT
    QML_ELEMENT

public:
    Signal<>& Clicked() { return _clicked; }

    void OnPointerClick(PointerEventData&) override { _clicked(); }

private:
    Signal<> _clicked;
};

}
