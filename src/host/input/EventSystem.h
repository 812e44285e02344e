#pragma once

#include "host/input/InputModule.h"

/// Delivers input to the scene as it arrives, between frames, and keeps the selected object.
namespace Quorvane::EventSystem {

/// When the system stamped the input that is being delivered; outside a delivery, now.
Clock::Instant InputTime();
/// Two presses that come closer together than this are a double tap, by the platform's setting.
Clock::Duration DoubleTapInterval();

/// The frontmost object with a graphic that the world point hits, and all of them from the front.
SceneObject* Raycast(Vector2 point);
std::vector<SceneObject*> RaycastAll(Vector2 point);

/// The object that has the keyboard.
SceneObject* Selected();
void SetSelected(SceneObject* object);

InputModule& Module();
/// It serves for as long as it is enabled.
void SetModule(InputModule* module);

/// For the window. An error in a handler is logged.
void Deliver(const PointerInput& input);

}
