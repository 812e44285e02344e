#pragma once

#include "host/core/Owner.h"
#include "host/values/DateTimeOffset.h"
#include "rest/client/calls/OperationCall.h"

/// Brings what the settings know of the logged-in participant up to date. Any callback may be empty.
namespace Quorvane::Veltaro::UserDataHelper {

/// Study, terms and next assignment; with `updateProfile` also name, address and the study's languages.
/// Exactly one of the callbacks follows, and again after each retry that the failure's popup offers. The failure
/// tells why; what arrives after the participant has logged out counts as one without a reply.
void UpdateUserData(bool updateProfile, Action dataUpdatedCallback, Action studyFinishedCallback,
    Api::Callback<Api::ErrorResponse> failCallback);

/// Signs a citizen scientist up for the next study. Does nothing while the present one is not finished. Its failure is
/// told in its own popup, or in the network's words with an offer to try again where it may pass.
void TryJoinNextStudy(Action successCallback = {});

/// Now plus the time span; for a text that is none, the fallback, or else now.
DateTimeOffset ParseTime(const QString& timeSpanInput, const std::optional<DateTimeOffset>& fallback);

}
