#pragma once

#include "host/layout/ILayoutElement.h"
#include "host/layout/LayoutBehaviour.h"

namespace Quorvane::Veltaro {

/// Makes the height that its object's text or group prefers its minimum, so that something else gives way.
class Unshrinkable : public LayoutBehaviour, public ILayoutElement {
    Q_OBJECT
    QML_ELEMENT
    /// The width in place of the height.
    Q_PROPERTY(bool horizontal MEMBER _horizontal)

public:
    float MinSize(int axis) const override;

private:
    bool _horizontal = false;
};

}
