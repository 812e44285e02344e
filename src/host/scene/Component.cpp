#include "host/scene/Component.h"

#include "host/core/HostLog.h"
#include "host/core/TypeName.h"
#include "host/scene/Scene.h"

namespace Quorvane {
namespace {

/// Every component that was ever enabled and still exists, in that order. It only grows during a walk.
std::vector<Ref<Component>> listed;

}

void Component::SetEnabled(bool enabled)
{
    _enabled = enabled;
    Refresh();
}

bool Component::IsActiveAndEnabled() const
{
    return _enabled && !_dying && _object && _object->IsActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (_dying)
        return {};
    if (!_object || !_object->IsActiveInHierarchy()) {
        HostLog::Error("A routine cannot start on " + ToString() + ", which is not active.");
        return {};
    }
    std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    return Routine::Start(std::move(routine), [this](RoutineHandle handle) { _routines.push_back(handle); });
}

void Component::StopAllRoutines()
{
    for (const RoutineHandle& handle : std::exchange(_routines, {}))
        handle.Stop();
}

void Component::Destroy()
{
    Scene::AtEndOfFrame(Bind(this, [this] { DestroyImmediately(); }));
}

void Component::DestroyImmediately()
{
    if (std::exchange(_dying, true))
        return;
    Refresh();
    if (_created)
        Guarded([this] { OnDestroy(); });
    EndLife();
    if (_object)
        std::erase(_object->_components, this);
    Scene::DeleteAtEndOfFrame(this);
}

QString Component::ToString() const
{
    return (_object ? _object->Name() : QString()) + " (" + ShortTypeName(typeid(*this)) + ")";
}

void Component::StartPending()
{
    std::erase_if(listed, [](const Ref<Component>& component) { return !component; });
    for (size_t index = 0; index < listed.size(); ++index) {
        Component* component = listed[index];
        if (component && component->_running && !std::exchange(component->_started, true))
            component->Notify(&Component::OnStart);
    }
}

void Component::UpdateAll()
{
    NotifyStarted(&Component::OnUpdate);
}

void Component::LateUpdateAll()
{
    NotifyStarted(&Component::OnLateUpdate);
}

void Component::Refresh()
{
    const bool objectIsActive = !_dying && _object && _object->IsActiveInHierarchy();
    if (!objectIsActive)
        StopAllRoutines();
    else if (!std::exchange(_created, true))
        Guarded([this] { OnCreate(); });

    if (_running == IsActiveAndEnabled())
        return;
    _running = !_running;
    if (!std::exchange(_listed, true))
        listed.emplace_back(this);
    Guarded([this] { _running ? OnEnable() : OnDisable(); });
}

void Component::Notify(void (Component::*callback)())
{
    if (_running)
        Guarded([&] { (this->*callback)(); });
}

void Component::NotifyStarted(void (Component::*callback)())
{
    for (size_t index = 0; index < listed.size(); ++index) {
        if (Component* component = listed[index]; component && component->_started)
            component->Notify(callback);
    }
}

}
