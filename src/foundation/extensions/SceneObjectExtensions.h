/*
 * Thin helpers that find or switch components on one scene object, and mark the root of its
 * hierarchy as surviving scene loads.
 */
#pragma once

#include "foundation/extensions/TransformExtensions.h"

namespace Quorvane::Utilities {

/// On this object only, not on its children.
template <std::derived_from<Component> T>
void SetComponentsEnabled(const SceneObject* object, bool enabled)
{
    for (T* component : object->GetComponents<T>())
        component->SetEnabled(enabled);
}

template <class T>
std::vector<T*> GetComponentsWithInterface(const SceneObject* object)
{
    return object->GetComponents<T>();
}

template <class T>
T* GetComponentWithInterface(const SceneObject* object)
{
    return object->GetComponent<T>();
}

inline void KeepHierarchyBranchAliveOnLoad(SceneObject* object)
{
    // The flag is set on the root, not on the object passed in, unless that has no parent.
    GetTopMostParent(object)->SetSurvivesSceneLoads(true);
}

}
