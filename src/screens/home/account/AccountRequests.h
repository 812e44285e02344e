#pragma once

#include "host/core/Owner.h"
#include "rest/client/http/Http.h"

#include <QString>

/// The requests that several pages of the account menu make. No callback follows once the login has ended.
namespace Quorvane::Veltaro::AccountRequests {

/// Stores the name and the address.
void LoadProfile(Action onLoaded, Action onFailed = {});
/// Whether the address is confirmed; false after a failure, which brings the headers of its reply.
using VerificationAnswer = std::function<void(bool isVerified, const std::optional<Api::Headers>& failure)>;
/// Asks without a waiting indicator whether the address is confirmed, and stores that.
void LoadEmailVerification(VerificationAnswer onAnswered);
/// Stores the account's name, which the user data may have lacked. `then` follows either way.
void LoadLoginName(Action then);
/// Under the account's name, or under none if that is unknown. A failure shows a popup.
void SendConfirmationLink(Action onSent);

/// Changes the address, after a two-factor code if the present one is confirmed. For the present address it only has
/// the link sent again. A popup says what was done.
void ChangeEmailAddress(const QString& newMail, std::function<void(bool changed)> onDone);

}
