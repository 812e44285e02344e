/*
 * Finds or makes the one component that belongs to a registration. Resolve returns the registered
 * instance, else adopts an active one from the scene, else creates a new object under a holder.
 * Adopt registers the component and starts it through Init, and OnDestroy clears the registration
 * so that the next Resolve looks again.
 */
#include "foundation/data/SingletonBehaviour.h"

#include "foundation/extensions/SceneObjectExtensions.h"
#include "host/core/HostLog.h"
#include "host/core/TypeName.h"
#include "host/scene/Scene.h"
#include "host/values/Format.h"

namespace Quorvane::Utilities {
namespace {

SceneObject* HolderObject(bool survives)
{
    // Two holders are needed because one outlives scene loads and the other goes with its scene.
    const QString name = survives ? SingletonComponent::SCENE_SURVIVE_PARENT : SingletonComponent::SINGLE_SCENE_PARENT;
    SceneObject* holder = Scene::Find(name);
    // One that is being destroyed would take the newcomer with it.
    if (!holder || !holder->IsActiveInHierarchy()) {
        holder = SceneObject::Create(name);
        holder->SetSurvivesSceneLoads(survives);
    }
    return holder;
}

}

SingletonComponent& SingletonComponent::Resolve(Registration& registration)
{
    if (registration.instance)
        return *registration.instance;
    for (SingletonComponent* found : Scene::FindComponents<SingletonComponent>()) {
        // The address of the registration tells which singleton a component belongs to.
        if (&found->_registration == &registration && found->Object()->IsActiveInHierarchy()) {
            found->Adopt();
            return *found;
        }
    }
    return Create(registration);
}

void SingletonComponent::LogAndResolve(Registration& registration)
{
    HostLog::Info(Format("Ensure instance of {0}", ShortTypeName(registration.type)));
    Resolve(registration);
}

void SingletonComponent::OnDestroy()
{
    // Destroying a surplus component leaves the registered one in place.
    if (_registration.instance == this)
        _registration.instance = nullptr;
}

SingletonComponent& SingletonComponent::Create(Registration& registration)
{
    // The component registers and initialises itself as it wakes.
    SceneObject* object = SceneObject::Create(ShortTypeName(registration.type));
    SingletonComponent* created = registration.addTo(*object);
    // Done last, since the component must exist before it can be asked whether it survives a scene
    // switch.
    object->SetParent(HolderObject(created->SurviveSceneSwitch()));
    return *created;
}

void SingletonComponent::Adopt()
{
    // Must come before Init, whose call to Resolve then returns at once instead of searching and
    // adopting again.
    _registration.instance = this;
    Init();
    if (!SurviveSceneSwitch())
        return;
    if (Object()->Parent()) {
        HostLog::Warning(
            Format("Singleton '{0}' should survive scene switch but the instance is not in top level of hierarchy.",
                ShortTypeName(_registration.type)));
    }
    KeepHierarchyBranchAliveOnLoad(Object());
}

void SingletonComponent::Init()
{
    // The flag is set before the work, so a nested call returns here and Initialize runs at most
    // once per component.
    if (std::exchange(_isInitialized, true))
        return;
    // If Init is called on a component before any is registered, this settles the instance before
    // Initialize can ask for it.
    Resolve(_registration);
    Initialize();
}

}
