#pragma once

#include "host/scene/SceneObject.h"

namespace Quorvane {

/// Tells an input module where the pointer counts as being.
class InputSource : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It is only a base.")

public:
    virtual Vector2 PointerPosition(Vector2 reported) const = 0;
};

}
