/*
 * Sends the account requests and writes what comes back into the settings before it tells the
 * caller. Pages can therefore read the settings anew in their callbacks. Handlers are bound to the
 * login session rather than to a page, so a result is stored even if the page has closed, but not
 * after the login has ended. A change of address runs from ChangeEmailAddress, through a
 * two-factor step where needed, to SendNewAddress and AdoptAddress.
 */
#include "screens/home/account/AccountRequests.h"

#include "app/NetworkErrorPopups.h"
#include "app/WaitingIndicator.h"
#include "app/localization/Loca.h"
#include "app/settings/Settings.h"
#include "host/text/RichTextTags.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/accounts/SubjectsApi.h"
#include "rest/endpoints/accounts/UsersApi.h"
#include "rest/records/accounts/Login.h"
#include "screens/flow/AuthenticationObserver.h"
#include "screens/flow/network/RequestPopups.h"
#include "ui/kit/popups/SystemPopupLayout.h"

namespace Quorvane::Veltaro::AccountRequests {
namespace {

using namespace Api;

// Owner for Bind. It is fetched anew for each request, so that handlers belong to the login under
// which the request was made.
Owner Session()
{
    return AuthenticationObserver::Instance().Session();
}

// Reads the address from the settings, so a new one must be stored before this is called. It is
// escaped because the popup text is rich text.
void ShowEmailChangedPopup(const QString& headerKey, const QString& textKey)
{
    SystemPopupLayout::CreateInfo(
        headerKey, Loca::Get(textKey, "mailAddress", RichTextTags::Escape(Settings::NonPersistent().Email())));
}

void AdoptAddress(const QString& email, const QString& newToken)
{
    NonPersistentSettings& profile = Settings::NonPersistent();
    // Compared before SetEmail, while the old address is still there. If login name and address
    // are both "old", both become "new"; a login name that differs from the address is kept. After
    // SetEmail the two would no longer match, and the login name would stay "old".
    if (profile.LoginName() == profile.Email())
        profile.SetLoginName(email);
    profile.SetEmail(email);
    // A confirmation belongs to one address, so the new one starts unconfirmed.
    Settings::User().SetIsEmailVerified(false);
    // The login goes on, and the next start and the next renewal need its tokens. A backend that issues a new
    // session token for the new address sends it along.
    if (!newToken.isEmpty()) {
        // Only the session token is replaced. The refresh token is passed on from the settings, as
        // the reply brings none.
        AuthenticationObserver::Instance().SwapTokens(JWTResponse(
            std::nullopt, newToken, std::nullopt, std::nullopt, std::nullopt, Settings::User().RefreshToken()));
    }
}

void SendNewAddress(const QString& newMail, const std::function<void(bool)>& onDone)
{
    const auto changed = [newMail, onDone](const std::optional<SubjectProfile>& reply) {
        // The backend's spelling of the address wins over the typed one. Without a reply body the
        // typed address is stored, and the empty token leaves the session tokens alone.
        AdoptAddress(reply ? reply->Email().value_or(newMail) : newMail, reply ? reply->Jwt().value_or("") : "");
        // Runs after the settings are updated and before the popup, so a caller that leaves its
        // page does so before the popup opens.
        onDone(true);
        ShowEmailChangedPopup("account_setting_email_changed_header", "account_settings_email_changed_text");
    };
    const QString nickname = Settings::NonPersistent().Nickname();
    // The request carries the nickname along with the address; an empty nickname is sent as
    // absent, not as an empty text.
    Swagger::SubjectsApi().ApiV1SubjectsCurrentProfilePutAsync(
        ChangeProfileRequest(nickname.isEmpty() ? std::nullopt : std::optional(nickname), newMail),
        Bind(Session(), changed));
}

}

void LoadProfile(Action onLoaded, Action onFailed)
{
    const auto loaded = [onLoaded = std::move(onLoaded)](const std::optional<SubjectProfile>& profile) {
        // Without a profile in the reply the stored data stays, and onLoaded still runs.
        if (profile)
            Settings::NonPersistent().UpdateProfileData(profile->Name().value_or(""), profile->Email().value_or(""));
        onLoaded();
    };
    // An empty onFailed is handed on as an empty Action and not wrapped, since a bound empty
    // function would look like a real handler.
    Swagger::SubjectsApi().ApiV1SubjectsCurrentProfileGetAsync(
        Bind(Session(), loaded), onFailed ? Action(Bind(Session(), onFailed)) : Action());
}

void LoadEmailVerification(VerificationAnswer onAnswered)
{
    const auto answered = Bind(Session(), [onAnswered](const ApiResponse<UserInfoResponse>& reply) {
        const auto& user = reply.Data();
        // False if the reply has no user data or does not state the flag.
        const bool isVerified = user && user->IsEmailVerified().value_or(false);
        // A reply without user data answers false but does not overwrite the stored flag. A failed
        // request leaves it alone too.
        if (user)
            Settings::User().SetIsEmailVerified(isVerified);
        onAnswered(isVerified, std::nullopt);
    });
    const auto failed =
        Bind(Session(), [onAnswered](const ErrorResponse& failure) { onAnswered(false, failure.Headers()); });
    // Held until this function returns, thus while the request is started and not until its reply.
    const ScopedHold hidden = WaitingIndicator::Hide();
    Swagger::UsersApi().ApiV1UsersCurrentGetAsyncWithHttpInfo(answered, failed);
}

void LoadLoginName(Action then)
{
    // The default argument lets one handler serve both outcomes: after a failure it is called
    // without a user, stores nothing and goes on to `then`.
    const auto answered = Bind(Session(), [then](const std::optional<UserInfoResponse>& user = {}) {
        if (user && !user->UserName().value_or("").isEmpty())
            Settings::NonPersistent().SetLoginName(*user->UserName());
        then();
    });
    Swagger::UsersApi().ApiV1UsersCurrentGetAsync(answered, answered);
}

void SendConfirmationLink(Action onSent)
{
    const auto failed = [onSent](const ErrorResponse& failure) {
        // A fault that ShowPassingFault takes on can be retried with the same onSent; the name is
        // then read from the settings again. For other faults it returns false and the error popup
        // follows.
        if (!RequestPopups::ShowPassingFault(failure, [onSent] { SendConfirmationLink(onSent); }))
            SystemPopupLayout::CreateError("popup_data_collection_title", "popup_email_confirmation_fail");
    };
    // Without a name the backend takes the caller's account. An empty one would name none.
    const QString name = Settings::NonPersistent().LoginName();
    const ScopedHold quiet = NetworkErrorPopups::Quiet();
    Swagger::UsersApi().ApiV1UsersEmailConfirmationPostAsyncWithHttpInfo(
        ConfirmEmailRequest(name.isEmpty() ? std::nullopt : std::optional(name)), Bind(Session(), onSent),
        Bind(Session(), failed));
}

void ChangeEmailAddress(const QString& newMail, std::function<void(bool)> onDone)
{
    // The test for empty matters when no address is stored: "" would equal "" and ask for a link
    // to nowhere.
    if (!newMail.isEmpty() && newMail == Settings::NonPersistent().Email()) {
        SendConfirmationLink([onDone] {
            onDone(false);
            ShowEmailChangedPopup(
                "account_setting_email_confirmation_sent_header", "account_setting_email_confirmation_sent_text");
        });
    } else if (Settings::User().IsEmailVerified()) {
        // Captured by copy, because the lambda runs after the code was entered, when this function
        // has long returned.
        AuthenticationObserver::Instance().StartTwoFactorAuth([=] { SendNewAddress(newMail, onDone); });
    } else {
        SendNewAddress(newMail, onDone);
    }
}

}
