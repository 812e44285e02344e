#pragma once

#include "host/core/Owner.h"
#include "host/values/DateTimeOffset.h"

/// Brings what the settings know of the logged-in participant up to date. Any callback may be empty.
namespace Quorvane::Veltaro::UserDataHelper {

/// Study, terms and next assignment; with `updateProfile` also name, address and the study's languages.
/// Exactly one of the callbacks follows. What arrives after the participant has logged out counts as a failure.
void UpdateUserData(bool updateProfile, Action dataUpdatedCallback, Action studyFinishedCallback, Action failCallback);

/// Signs a citizen scientist up for the next study. Does nothing while the present one is not finished.
void TryJoinNextStudy(Action successCallback = {});

/// Now plus the time span; for a text that is none, the fallback, or else now.
DateTimeOffset ParseTime(const QString& timeSpanInput, const std::optional<DateTimeOffset>& fallback);

}
