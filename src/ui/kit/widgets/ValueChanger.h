#pragma once

#include "host/scene/SceneObject.h"

namespace Quorvane::Veltaro {

/// Lets a value of a content recolour the button on its object.
class ValueChanger : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Makes the button's resting tint white, or else grey.
    Q_INVOKABLE void MakeSveldButtonWhite(bool white);
};

}
