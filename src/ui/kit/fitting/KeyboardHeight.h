#pragma once

#include "host/app/Device.h"
#include "host/app/Screen.h"
#include "host/layout/ILayoutElement.h"
#include "host/layout/LayoutBehaviour.h"

namespace Quorvane::Veltaro {

/// Asks for the room that an on-screen keyboard takes, and for none on a device without one.
class KeyboardHeight : public LayoutBehaviour, public ILayoutElement {
    Q_OBJECT
    QML_ELEMENT

public:
    float MinSize(int axis) const override
    {
        constexpr float ShareOfScreen = 0.4f;
        return axis == 1 && Device::Current().hasOnScreenKeyboard ? ShareOfScreen * Screen::Size().y : -1;
    }
};

}
