#pragma once

#include "host/frames/Clock.h"
#include "host/values/Vector.h"

namespace Quorvane {

enum class PointerButton { Left, Right, Middle };

/// One thing that the mouse or the first finger did. A finger counts as the left button.
struct PointerInput {
    /// Leave is the mouse leaving the window; Cancel is the system taking the gesture away.
    enum class Kind { Move, Press, Release, Wheel, Leave, Cancel };

    Kind kind = Kind::Move;
    Vector2 position;
    Clock::Instant time = Clock::Now();
    PointerButton button = PointerButton::Left;
    bool isTouch = false;
    Vector2 scrollDelta;
};

}
