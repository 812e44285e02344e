/*
 * Follows one input module at a time by connecting to its pointer signals and storing what they
 * report. Initialize listens for modules enabled later and also takes one that is there already.
 * Both ways lead through SetInputModule, which moves the connections over.
 */
#include "ui/kit/input/InputTracker.h"

#include "host/input/EventSystem.h"

namespace Quorvane::Veltaro {

void InputTracker::Initialize()
{
    SveldInputModule::OnModuleEnabled().Connect(this, std::bind_front(&InputTracker::SetInputModule, this));
    // The tracker is made on first use, which is usually after the module was enabled.
    if (auto* module = qobject_cast<SveldInputModule*>(&EventSystem::Module()))
        SetInputModule(module);
}

void InputTracker::SetInputModule(SveldInputModule* module)
{
    // The same module may come twice: it is then disconnected and connected anew, so its events
    // are not handled double.
    if (SveldInputModule* previous = std::exchange(_currentModule, module)) {
        previous->OnLeaveUi().Disconnect(this);
        previous->OnEnterUi().Disconnect(this);
        previous->OnPointerUp().Disconnect(this);
        previous->OnPointerDown().Disconnect(this);
    }
    module->OnLeaveUi().Connect(this, [this](SceneObject* object) { _previousObjectUnderPointer = object; });
    module->OnEnterUi().Connect(this, [this](SceneObject* object) { _objectUnderPointer = object; });
    module->OnPointerUp().Connect(this, [this](SceneObject*, PointerButton button) { _buttonsDown.erase(button); });
    module->OnPointerDown().Connect(this, [this](SceneObject*, PointerButton button) { _buttonsDown.insert(button); });
}

}
