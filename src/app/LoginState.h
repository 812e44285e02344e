#pragma once

#include <optional>

/// Whose token the requests carry, for those who send on a participant's behalf. Main thread only. It starts anew
/// when the scene is cleared.
namespace Quorvane::Veltaro::LoginState {

/// Absent before the login, and from the moment a logout begins.
std::optional<int> UserId();

/// For whoever logs in and out.
void TokenReplaced(int userId);
void LoginEnded();

}
