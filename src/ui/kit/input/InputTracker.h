/*
 * Keeps the pointer's state as the current module last reported it, so that other code can ask for
 * it at any time instead of listening to the signals itself.
 */
#pragma once

#include "foundation/data/SingletonBehaviour.h"
#include "ui/kit/input/SveldInputModule.h"

#include <set>

namespace Quorvane::Veltaro {

/// Remembers what the pointer last entered and left, and which of its buttons are down.
class InputTracker : public SingletonBehaviour<InputTracker> {
public:
    SveldInputModule* CurrentModule() const { return _currentModule; }
    // Leaving an object does not clear this; it stands until another enter event replaces it.
    SceneObject* ObjectUnderPointer() const { return _objectUnderPointer; }
    SceneObject* PreviousObjectUnderPointer() const { return _previousObjectUnderPointer; }

    bool IsLeftButtonDown() const { return _buttonsDown.contains(PointerButton::Left); }
    bool IsMiddleButtonDown() const { return _buttonsDown.contains(PointerButton::Middle); }
    bool IsRightButtonDown() const { return _buttonsDown.contains(PointerButton::Right); }
    bool IsAnyButtonDown() const { return !_buttonsDown.empty(); }

protected:
    void Initialize() override;

private:
    // The module must not be null, as its signals are used without a check.
    void SetInputModule(SveldInputModule* module);

    Ref<SveldInputModule> _currentModule;
    Ref<SceneObject> _objectUnderPointer;
    Ref<SceneObject> _previousObjectUnderPointer;
    // As a set, it needs one release to clear a button, even after two reports of it going down.
    std::set<PointerButton> _buttonsDown;
};

}
