#pragma once

#include "app/ScopedHold.h"

/// Quiet, for whoever handles a request's failures themselves. Main thread only.
namespace Quorvane::Veltaro::NetworkErrorPopups {

/// A request sent while any hold lives opens no popup of the network for its whole life: not for its failure, and
/// not for being sent offline. Nor does any failure that arrives while one lives. So hold it just around the send.
ScopedHold Quiet();
bool AreQuiet();

}
