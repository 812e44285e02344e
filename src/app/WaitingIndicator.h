#pragma once

#include "host/core/Signal.h"

/// The way to the waiting indicator for the floors below the observer that shows it. Main thread only.
namespace Quorvane::Veltaro::WaitingIndicator {

/// While true, a request shows neither the indicator nor the no-internet popup. It is false again when the scene
/// is cleared.
bool IsHidden();
void SetHidden(bool hidden);

/// Raise it to have the indicator shown, and the callback called after that many seconds.
Signal<Action, float>& ShowWhileWaiting();

}
