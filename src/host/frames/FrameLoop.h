#pragma once

#include "host/core/Signal.h"
#include "host/frames/Clock.h"

/// Steps the app, on the main thread. Application ticks it by a timer; tests tick it by hand.
namespace Quorvane::FrameLoop {

/// One frame: posted actions, starts, updates, routines, late updates, layout, end-of-frame routines,
/// destruction, and layout again. An error in any of them is logged, and the frame goes on.
void Tick();

/// Makes the time count from now. For the start of the app, and after the clock was replaced.
void Restart();

long FrameCount();
Clock::Instant FrameStart();
/// Seconds from the start of the app to the start of this frame.
double Time();
/// Seconds from the start of the previous frame to the start of this one.
float DeltaTime();

/// Runs `action` at the start of the next frame. It can be called from any thread.
void Post(Action action);
bool IsMainThread();

/// Raised when the scene must be brought up to date for painting.
Signal<>& LayoutRequested();
Signal<>& FrameEnded();

}
