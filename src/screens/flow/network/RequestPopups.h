#pragma once

#include "rest/client/ApiClient.h"
#include "rest/client/ApiEvents.h"

/// What the participant is told of a request that went wrong. Each offers to try again where that is possible.
namespace Quorvane::Veltaro::RequestPopups {

/// The client that sends the requests again.
Api::ApiClient& Client();

/// For a request whose reply is being ignored, since the device had no link.
void ShowSentOffline(const ApiRequestArgs& sent);
/// Takes the place of the popup that is open.
void ShowConnectionLost(const ApiResponseArgs& failure);
/// The backend's errors, or else a general message. Nothing while another popup is open.
void HandleNetworkErrors(const ApiResponseArgs& failure);

}
