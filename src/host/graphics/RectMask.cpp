/*
 * Climbs from the object through its parents and stops at the first clipping rectangle that misses
 * the point.
 */
#include "host/graphics/RectMask.h"

namespace Quorvane {

bool RectMask::Shows(const SceneObject* object, Vector2 worldPoint)
{
    for (; object; object = object->Parent()) {
        if (object->clip() && !object->LocalRect().Contains(object->WorldToLocal(worldPoint)))
            return false;
    }
    return true;
}

}
