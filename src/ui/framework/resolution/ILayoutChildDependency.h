#pragma once

#include "host/scene/SceneObject.h"
#include "ui/framework/Namespace.h"

namespace Quorvane::SveldUi {

/// A component that a SizeChangeTracker tells about the object that it watches.
class ILayoutChildDependency {
public:
    virtual void ChildSizeChanged(SceneObject* child) = 0;
    virtual void ChildAddedOrEnabled(SceneObject* child) = 0;
    virtual void ChildRemovedOrDisabled(SceneObject* child) = 0;

protected:
    ~ILayoutChildDependency() = default;
};

}
