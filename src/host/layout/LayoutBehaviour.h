#pragma once

#include "host/layout/LayoutRebuilder.h"
#include "host/scene/SceneObject.h"

namespace Quorvane {

/// Base of the components whose presence and settings bear on the layout of their object.
class LayoutBehaviour : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void MarkLayoutDirty() { LayoutRebuilder::MarkForRebuild(Object()); }

protected:
    void OnEnable() override { MarkLayoutDirty(); }
    void OnDisable() override { MarkLayoutDirty(); }
    void OnParentChanged() override { MarkLayoutDirty(); }

    template <class T>
    void Change(T& field, const T& value)
    {
        if (std::exchange(field, value) != value)
            MarkLayoutDirty();
    }
};

}
