#pragma once

#include "host/scene/SceneObject.h"

namespace Quorvane {

/// Cuts off, for the eye and for pointers, whatever reaches beyond its object's rectangle.
class RectMask : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Whether the world point lies inside every enabled mask on the object and above it.
    static bool Shows(const SceneObject* object, Vector2 worldPoint);

protected:
    void OnEnable() override { Object()->setClip(true); }
    void OnDisable() override { Object()->setClip(false); }
};

}
