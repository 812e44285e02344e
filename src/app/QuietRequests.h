#pragma once

#include "app/NetworkErrorPopups.h"
#include "app/WaitingIndicator.h"

namespace Quorvane::Veltaro {

/// Held around the sends of whoever handles their failures itself and tries again by itself: the requests open no
/// popup and show no waiting indicator, for their whole life. Main thread only.
struct QuietRequests {
    ScopedHold quiet = NetworkErrorPopups::Quiet();
    ScopedHold hidden = WaitingIndicator::Hide();
};

}
