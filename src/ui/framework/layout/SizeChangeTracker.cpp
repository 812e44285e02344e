#include "ui/framework/layout/SizeChangeTracker.h"

#include <QScopedValueRollback>

namespace Quorvane::SveldUi {

// A listener may resize this object and so cause another call here. Such nested calls are dropped,
// not queued, and the rollback clears the flag even when a listener throws.
void SizeChangeTracker::CallForAffected(void (ILayoutChildDependency::*function)(SceneObject*))
{
    if (_isNotifying)
        return;
    const QScopedValueRollback notifying(_isNotifying, true);
    for (const SceneObject* object : _affectedObjects) {
        if (!object)
            continue;
        for (ILayoutChildDependency* dependency : object->GetComponents<ILayoutChildDependency>())
            (dependency->*function)(Object());
    }
}

}
