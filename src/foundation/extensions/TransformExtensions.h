#pragma once

#include "foundation/Namespace.h"
#include "host/scene/SceneObject.h"

namespace Quorvane::Utilities {

SceneObject* GetTopMostParent(SceneObject* object);
void ResetToIdentity(RectTransform* transform);

using SceneObjectPredicate = std::function<bool(const SceneObject*)>;

/// Descendants, each before its own children. An empty predicate accepts everything.
std::vector<SceneObject*> IterateChilds(
    const SceneObject* parent, const SceneObjectPredicate& descendsInto, const SceneObjectPredicate& returns);
std::vector<SceneObject*> IterateAllChilds(
    const SceneObject* parent, bool includeSubChilds = false, bool activeObjectsOnly = false);

/// In screen pixels, counted from the upper left corner unless `startAtBottom`.
Rect ToScreenRect(const RectTransform* element, bool startAtBottom = false);

}
