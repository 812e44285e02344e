#pragma once

#include "foundation/data/ScopedHold.h"
#include "host/core/Signal.h"

/// The way to the waiting indicator for the floors below the observer that shows it. Main thread only.
namespace Quorvane::Veltaro::WaitingIndicator {

/// A request sent while any hold lives shows no indicator, nor the popup of a request sent offline, for its whole
/// life; and the indicator is not shown while one lives.
ScopedHold Hide();
bool IsHidden();

/// Raise it to have the indicator shown, and the callback called after that many seconds.
Signal<Action, float>& ShowWhileWaiting();

}
