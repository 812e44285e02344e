#pragma once

#include <chrono>
#include <optional>

/// Whose token the requests carry, for those who send on a participant's behalf. Main thread only. It starts anew
/// when the scene is cleared.
namespace Quorvane::Veltaro::LoginState {

/// Absent before the login, and from the moment a logout begins.
std::optional<int> UserId();
/// Grows with each login and each successful renewal. Noted when a request is sent, it tells after a 401 whether
/// there is a newer token by now.
int TokenNumber();
/// A 401 starts a renewal before the request's own callback runs. A failed one leaves TokenNumber as it was.
bool IsRenewing();

/// For whoever logs in and out.
void TokenReplaced(int userId);
void LoginEnded();
/// A reply can be dropped unseen while the device is offline, so a renewal also ends after that much real time.
void RenewalStarted(std::chrono::milliseconds longest);
void RenewalFinished();

}
