/*
 * Books key events into one state per key, which components query by frame number.
 */
#include "host/input/Keyboard.h"

#include "host/frames/FrameLoop.h"

#include <map>

namespace Quorvane::Keyboard {
namespace {

struct KeyState {
    bool held = false;
    long downFrame = -1;
    long upFrame = -1;
};

std::map<Qt::Key, KeyState> keys;

}

bool WentDown(Qt::Key key)
{
    return keys[key].downFrame == FrameLoop::FrameCount();
}

bool WentUp(Qt::Key key)
{
    return keys[key].upFrame == FrameLoop::FrameCount();
}

bool IsHeld(Qt::Key key)
{
    return keys[key].held;
}

void Report(Qt::Key key, bool isDown)
{
    KeyState& state = keys[key == Qt::Key_Back ? BackKey : key];
    // The event is booked for the next frame: one that arrives at frame count 41 is true
    // throughout 42 and false at 43.
    state.held = isDown;
    (isDown ? state.downFrame : state.upFrame) = FrameLoop::FrameCount() + 1;
}

void ReleaseAll()
{
    // Only held is cleared, so this causes no WentUp.
    for (auto& [key, state] : keys)
        state.held = false;
}

}
