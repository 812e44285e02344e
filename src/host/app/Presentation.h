#pragma once

#include "host/core/Owner.h"
#include "host/frames/Clock.h"

namespace Quorvane::Presentation {

/// Has the scene painted, and reports the instant at which the frame with all changes made so far reached the
/// screen. The report comes later, on the main thread, and waits for as long as the window is hidden. Without a
/// window it comes at the end of the frame.
void WhenShown(Owner owner, std::function<void(Clock::Instant)> callback);
/// Whether such a report is still to come.
bool IsAwaited();

}
