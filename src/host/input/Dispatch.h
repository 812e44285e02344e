#pragma once

#include "host/input/Handlers.h"

/// Brings an event to the enabled components that handle it. A null object handles nothing.
namespace Quorvane::Dispatch {

bool Handles(const SceneObject* object, EventTriggerType type);
/// The object itself or its nearest ancestor that handles one of the kinds.
SceneObject* FindReceiver(SceneObject* object, std::initializer_list<EventTriggerType> types);
SceneObject* FindDragReceiver(SceneObject* object);

/// To this object alone. An error in one handler is logged, and the others still run.
/// No click reaches a disabled control, a disabled group or what is about to be destroyed.
void Send(SceneObject* object, EventTriggerType type, PointerEventData& pointer);
/// For events that no pointer caused.
void Send(SceneObject* object, EventTriggerType type);
/// To the nearest object that handles the event.
void Bubble(SceneObject* object, EventTriggerType type, PointerEventData& pointer);

}
