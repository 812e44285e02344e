#pragma once

#include "host/frames/Clock.h"
#include "host/scene/SceneObject.h"

namespace Quorvane {

/// The state of the one pointer, as its handlers see it. Points are screen pixels from the lower left corner.
struct PointerEventData {
    Vector2 position;
    /// Since the previous event.
    Vector2 delta;
    Vector2 pressPosition;
    /// In notches of the wheel. Positive is up and left.
    Vector2 scrollDelta;

    /// When the system stamped this event, which is earlier than its delivery.
    Clock::Instant time = Clock::Now();
    Clock::Instant pressTime = time;

    /// The frontmost object under the pointer, now and when it went down.
    Ref<SceneObject> pointerOver;
    Ref<SceneObject> pressedOver;
    /// The objects that got the press, and that get the drag. A handler may pass the drag on to another object.
    Ref<SceneObject> pointerPress;
    Ref<SceneObject> pointerDrag;

    bool eligibleForClick = false;
    bool dragging = false;
    /// A handler of the potential drag clears this to be dragged from the first pixel on.
    bool useDragThreshold = true;
};

}
