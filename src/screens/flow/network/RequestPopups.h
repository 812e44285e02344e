#pragma once

#include "rest/client/ApiClient.h"
#include "rest/client/ApiEvents.h"
#include "rest/client/calls/OperationCall.h"
#include "ui/kit/popups/SystemPopupLayout.h"

/// What the participant is told of a request that went wrong, by the reply's outcome: only a passing fault offers to
/// try again, and none asks to close the app.
namespace Quorvane::Veltaro::RequestPopups {

/// The client that sends the requests again.
Api::ApiClient& Client();

/// For a request whose reply is being ignored, since the device had no link. However it closes, the request goes on.
SystemPopupPtr ShowSentOffline(const ApiRequestArgs& sent);
/// Takes the place of the popup that is open, and offers its retry again.
SystemPopupPtr ShowConnectionLost(const ApiResponseArgs& failure);
/// Does what the popup's "try again" would, and closes it.
void TryAgain(const SystemPopupPtr& popup);
/// The backend's errors, or else what the outcome says: that the server did not answer, did not answer as expected, or
/// has a problem. Nothing while another popup is open, nor for a refused login without errors, whose end tells of it,
/// nor for a 403 without a body.
void HandleNetworkErrors(const ApiResponseArgs& failure);

/// For a caller that handles its own failure, in the same words, but that no reply says that there is no connection.
/// The popup of a failure that gives nothing up, with its offer to try again; null where the backend itself refused,
/// or the login is over, which the caller tells in its own words.
SystemPopupPtr ShowPassingFault(const Api::ErrorResponse& failure, Action tryAgain, bool addOkButton = true);
/// The same words for any failure, with no offer.
SystemPopupPtr ShowFailure(const Api::ErrorResponse& failure, bool addOkButton = true);

}
