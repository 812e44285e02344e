#pragma once

#include "app/events/AppCycleEvents.h"
#include "foundation/events/BaseObserver.h"
#include "host/core/Signal.h"
#include "rest/client/ApiClient.h"
#include "rest/client/ApiEvents.h"
#include "screens/flow/TokenRenewal.h"
#include "screens/flow/UserDataLoad.h"
#include "screens/flow/terms/TermsAcceptance.h"

namespace Quorvane::Veltaro {

namespace Api {
struct JWTResponse;
template <class T>
class ApiResponse;
struct ApiErrorResponse;
}

/// Owns the participant's login: automatic and by hand, the bearer header and the tokens, and the logout. Its
/// renewal after a 401 is the TokenRenewal's.
class AuthenticationObserver : public BaseObserver<AuthenticationObserver, AppCycleEvents, ApiEvents> {
public:
    static constexpr auto HEADER_KEY_AUTH = "Authorization";

    bool IsLoggedIn() const { return _loggedIn; }
    /// From the request for a logout until its end.
    bool IsLoggingOut() const { return _isLoggingOut; }
    TokenRenewal& Renewal() { return *_renewal; }
    /// For callbacks that must not outlast the present login.
    Owner Session() const { return _session; }

    void OnSubmitLoginData(const QString& name, const QString& password);
    /// With `updateUserData`, UserLoggedIn follows once the data is there.
    void LoginSucceeded(
        const QString& token, const QString& refreshToken, std::optional<int> userId, bool updateUserData);
    /// The same from a backend's reply. False, with nothing changed, when that holds no token.
    bool AcceptLogin(const std::optional<Api::JWTResponse>& reply, bool updateUserData);
    /// The part of a logout that needs no backend. It ends with UserLoggedOut, upon which the first page shows.
    void EndLocalLogin();
    /// Takes the reply's tokens for every later request, and changes nothing else: no page is rebuilt and no data
    /// loaded. False, with nothing changed, when the reply holds no token.
    bool SwapTokens(const std::optional<Api::JWTResponse>& reply);

    /// UserDataUpdated and then the callback follow, also after a retry that the failure's popup offers. Only a
    /// refusal of the login logs the participant out.
    void UpdateUserData(bool updateProfile, Action callback = {});
    /// Tells the backend which language the app is shown in.
    static void SendLanguage();
    /// Keeps that the present versions of both documents were accepted, and sends that until the backend has it.
    static void InitialTermsAccepted();
    TermsAcceptance& Acceptance() { return *_acceptance; }

    /// Has a code sent and asks for it. `successAction` follows a valid one, `closeAction` the popup's close button.
    void StartTwoFactorAuth(Action successAction, Action closeAction = {});
    /// Raised before a code is sent. The account menu runs the action if the participant's address is confirmed.
    Signal<Action>& EmailVerificationCheckRequested() { return _emailVerificationCheckRequested; }

private:
    void Initialize() override;

    void TryToAutoLogin();
    void TryLoginRenewal();
    Routine TryAutoLoginRoutine(bool updateUserData);
    void ShowPreLoginScreen();
    void UseTokens(const QString& token, const QString& refreshToken, std::optional<int> userId);
    void UpdateFirebaseToken();

    void Logout();
    void DropReplies();

    Signal<Action> _emailVerificationCheckRequested;
    /// Owns the replies that belong to the present login. Null before it, and from the start of its logout.
    std::shared_ptr<Tracked> _session;
    std::optional<TokenRenewal> _renewal;
    std::optional<UserDataLoad> _userData;
    std::optional<TermsAcceptance> _acceptance;
    /// Numbers the logins, so that a request is sent again only under its own.
    int _logins = 0;
    bool _loggedIn = false;
    bool _isLoggingOut = false;
};

}
