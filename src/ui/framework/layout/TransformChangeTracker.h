#pragma once

#include "host/scene/SceneObject.h"
#include "ui/framework/Namespace.h"

namespace Quorvane::SveldUi {

/// Has the parent's groups and fitters think again when this object changes its size, comes or goes.
class TransformChangeTracker : public Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnEnable() override { TellParent(); }
    void OnDisable() override { TellParent(); }
    void OnDestroy() override { TellParent(); }
    void OnRectChanged() override { TellParent(); }

private:
    void TellParent() const
    {
        if (SceneObject* parent = Object()->Parent())
            parent->NotifyChildrenChanged();
    }
};

}
