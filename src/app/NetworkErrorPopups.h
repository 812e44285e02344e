#pragma once

#include "foundation/data/ScopedHold.h"

/// Quiet, for whoever tells the participant of a request's failure themselves. Main thread only.
namespace Quorvane::Veltaro::NetworkErrorPopups {

/// A request made while any hold lives says that its caller handles its failure (RestRequest::HandlesOwnFailure):
/// it opens no popup of the network for its whole life, not for its failure, and not for being sent offline. Other
/// requests keep their popups, also while a hold lives. So hold it just around the send.
ScopedHold Quiet();
bool AreQuiet();

}
