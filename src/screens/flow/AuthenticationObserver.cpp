#include "screens/flow/AuthenticationObserver.h"

#include "app/LoginState.h"
#include "app/NetworkErrorPopups.h"
#include "app/WaitingIndicator.h"
#include "app/localization/Loca.h"
#include "app/settings/Settings.h"
#include "foundation/logging/LogExtensions.h"
#include "rest/client/Outcome.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/accounts/LoginApi.h"
#include "rest/endpoints/accounts/SubjectsApi.h"
#include "rest/endpoints/accounts/UsersApi.h"
#include "screens/flow/login/LoginPages.h"
#include "screens/flow/network/RequestPopups.h"
#include "screens/flow/network/RetryByItself.h"
#include "screens/flow/registration/TwoFactorAuth.h"
#include "ui/framework/layers/LayoutManager.h"
#include "ui/kit/base/Globals.h"
#include "ui/kit/popups/CommonPopups.h"
#include "ui/kit/popups/SystemPopupLayout.h"

namespace Quorvane::Veltaro {
namespace {

using namespace Api;

constexpr auto& Foreground = Globals::Tags::LayoutParent.ForegroundLayout;

using RenewalCall = std::shared_ptr<const WaitForAsyncCallWithHttpInfo<JWTResponse>>;

bool HasToken(const std::optional<JWTResponse>& reply)
{
    return reply && !reply->Token().value_or("").isEmpty();
}

}

void AuthenticationObserver::Initialize()
{
    using Self = AuthenticationObserver;
    ListenTo(AppCycleEvents::AppStarted, &Self::TryToAutoLogin);
    ListenTo(AppCycleEvents::RequestUserLogin, &Self::ShowPreLoginScreen);
    ListenTo(AppCycleEvents::RequestUserLogout, &Self::Logout);
    ListenTo(AppCycleEvents::RequestLoginRenewal, &Self::TryLoginRenewal);
    ListenTo(AppCycleEvents::UpdateUserDataRequested, [this] { UpdateUserData(false); });
    ListenTo(AppCycleEvents::FirebaseTokenUpdated, &Self::UpdateFirebaseToken);
    // An exercise goes on to its end under a refused login, which ends there.
    ListenTo(AppCycleEvents::RequestWelcomeScreen, [this] { Renewal().EndRefusedLogin(); });
    _renewal.emplace(*this);
    _userData.emplace(*this);
    _acceptance.emplace(*this);
}

void AuthenticationObserver::TryToAutoLogin()
{
    StartRoutine(TryAutoLoginRoutine(true));
}

void AuthenticationObserver::TryLoginRenewal()
{
    if (_loggedIn)
        StartRoutine(TryAutoLoginRoutine(false));
    else
        LogError(this, "Can't renew login when not currently logged in!");
}

Routine AuthenticationObserver::TryAutoLoginRoutine(bool updateUserData)
{
    if (_loggedIn) {
        LogWarn(this, "Skipping auto-login: already logged in.");
        Broadcast(this, AppCycleEvents::UserLoggedIn);
        co_return;
    }

    // A backend that did not answer, or not usably, refused nothing: the renewal is sent again by itself at the retry
    // pace, and its popup says why meanwhile. The first page waits behind it for whoever would rather log in anew.
    RetryByItself retry;
    bool isFirstPageShown = false;
    while (!Settings::User().SessionToken().isEmpty() && !Settings::User().RefreshToken().isEmpty()) {
        RenewalCall renewal;
        {
            const ScopedHold quiet = NetworkErrorPopups::Quiet();
            renewal = Swagger::LoginApi().ApiV1LoginRefreshPostYieldWithHttpInfo(TokenRenewal::StoredTokens());
        }
        co_await renewal;
        if (_loggedIn)
            break;
        const auto& reply = renewal->SuccessInfo();
        if (AcceptLogin(reply ? reply->Data() : std::nullopt, updateUserData))
            break;
        // A reply without tokens is of no use. Only the backend's own refusal ends the tries: a gateway's 401 may pass.
        const ErrorResponse failure = renewal->Failure();
        if (failure.Outcome().IsBackendsRefusal())
            break;
        LogWarn(this, "The session could not be renewed for want of a reply.");
        if (!std::exchange(isFirstPageShown, true))
            LoginPages::ShowFirstPage();
        const Wait pause = retry.Pause(failure);
        co_await pause;
        if (_loggedIn)
            break;
    }
    retry.End();
    if (_loggedIn)
        co_return;

    // Only an earlier installation can have left these behind.
    const QString name = Settings::User().LoginName();
    const QString password = Settings::User().Password();
    if (!name.isEmpty() && !password.isEmpty()) {
        const auto login = Swagger::LoginApi().ApiV1LoginPostYield(AuthenticateUserCommand(name, password));
        co_await login;
        if (HasToken(login->Data())) {
            Settings::User().SetLoginName({});
            Settings::User().SetPassword({});
            Settings::User().SetEmail({});
            AcceptLogin(login->Data(), updateUserData);
        }
    }

    if (!_loggedIn) {
        Settings::User().SetLoginName({});
        Broadcast(this, AppCycleEvents::RequestUserLogin);
    }
}

void AuthenticationObserver::ShowPreLoginScreen()
{
    if (_loggedIn) {
        LogWarn(this, "Skipping login procedure: already logged in.");
        Broadcast(this, AppCycleEvents::UserLoggedIn);
        return;
    }
    Settings::Exercise().LogoutCleanUpCurrentExercise();
    LayoutManager::ClearNavigationHistory(false, Foreground);
    LoginPages::ShowFirstPage();
}

void AuthenticationObserver::OnSubmitLoginData(const QString& name, const QString& password)
{
    // The login page stays while the user data of a login comes, which leads home by itself; a second login would
    // only start that over, and on a slow network never let it end.
    if (_loggedIn && _userData->IsLeadingHome()) {
        LogWarn(this, "Already logged in: home follows once the user data has come.");
        WaitingIndicator::ShowWhileWaiting()({}, 0);
        return;
    }
    const Action tryAgain = Bind(this, [=, this] { OnSubmitLoginData(name, password); });
    // A reply that holds no token, or none that can be read, refused nothing, nor did a backend that did not answer
    // or struggles: the popup says which, and offers to try again.
    const auto answered = Bind(this, [this, tryAgain](const ApiResponse<JWTResponse>& reply) {
        if (AcceptLogin(reply.Data(), true))
            SendLanguage();
        else
            RequestPopups::ShowPassingFault(Unusable(reply), tryAgain);
    });
    const auto failed = Bind(this, [tryAgain](const ErrorResponse& failure) {
        if (!RequestPopups::ShowPassingFault(failure, tryAgain))
            SystemPopupLayout::CreateError("popup_header_login_failed", "popup_description_login_failed");
    });
    const ScopedHold quiet = NetworkErrorPopups::Quiet();
    Swagger::LoginApi().ApiV1LoginPostAsyncWithHttpInfo(AuthenticateUserCommand(name, password), answered, failed);
}

bool AuthenticationObserver::AcceptLogin(const std::optional<JWTResponse>& reply, bool updateUserData)
{
    if (!HasToken(reply))
        return false;
    LoginSucceeded(*reply->Token(), reply->RefreshToken().value_or(""), reply->UserId(), updateUserData);
    return true;
}

void AuthenticationObserver::LoginSucceeded(
    const QString& token, const QString& refreshToken, std::optional<int> userId, bool updateUserData)
{
    UseTokens(token, refreshToken, userId);
    UpdateFirebaseToken();
    // The user data of a login brings its profile along.
    if (updateUserData)
        return UpdateUserData(true, [this] { Broadcast(this, AppCycleEvents::UserLoggedIn); });
    Swagger::SubjectsApi().ApiV1SubjectsCurrentProfileGetAsync(
        Bind(_session, [](const std::optional<SubjectProfile>& profile) {
            if (profile)
                Settings::NonPersistent().UpdateProfileData(
                    profile->Name().value_or(""), profile->Email().value_or(""));
        }));
}

bool AuthenticationObserver::SwapTokens(const std::optional<JWTResponse>& reply)
{
    if (!HasToken(reply))
        return false;
    UseTokens(*reply->Token(), reply->RefreshToken().value_or(""), reply->UserId());
    return true;
}

void AuthenticationObserver::UseTokens(const QString& token, const QString& refreshToken, std::optional<int> userId)
{
    Configuration::Default()->AddDefaultHeader(HEADER_KEY_AUTH, "Bearer " + token);
    _loggedIn = true;
    if (!_session) {
        _session = std::make_shared<Tracked>();
        Configuration::Default()->SetLogin(++_logins);
    }
    if (userId)
        Settings::User().SetUserId(*userId);
    Settings::User().SetSessionToken(token);
    Settings::User().SetRefreshToken(refreshToken);
    LoginState::TokenReplaced(Settings::User().UserId());
}

void AuthenticationObserver::UpdateFirebaseToken()
{
    const QString token = Settings::Device().FirebaseToken();
    if (!_session || token.isEmpty())
        return;
    LogInfo(this, "Sending the push token.");
    Swagger::SubjectsApi().ApiV1SubjectsCurrentPushTokenPutAsync(SetPushNotificationTokenRequest(token),
        Bind(this, [this] { LogInfo(this, "The push token was sent."); }),
        Bind(this, [this](const std::optional<ApiErrorResponse>& error) {
            LogErrorFormat(this, "The push token could not be sent: {0}", error);
        }));
}

void AuthenticationObserver::SendLanguage()
{
    Swagger::UsersApi().ApiV1UsersCurrentPutAsync(ChangeUserPreferencesRequest(Loca::CurrentLanguageCode()));
}

void AuthenticationObserver::InitialTermsAccepted()
{
    Instance().Acceptance().AcceptBoth();
}

void AuthenticationObserver::UpdateUserData(bool updateProfile, Action callback)
{
    _userData->Start(updateProfile, std::move(callback));
}

void AuthenticationObserver::Logout()
{
    // Each of a login's refused requests may ask for its end, which begins once.
    if (std::exchange(_isLoggingOut, true))
        return;
    DropReplies();
    // What comes of these is only logged: the login ends either way, and a refusal of its token says nothing new.
    const ScopedHold quiet = NetworkErrorPopups::Quiet();
    Swagger::LoginApi().ApiV1LoginDeleteAsync(Bind(this, [this] { LogInfo(this, "Success - empty response"); }),
        Bind(this, [this](const std::optional<ApiErrorResponse>& error) {
            LogError(this, error ? "Error Response received: " + error->ToString() : "No Response!");
        }));

    // The reply to a second request for the same logout must not end the next login.
    const Action finish = Bind(this, [this, wasLoggedIn = _loggedIn] {
        if (!_session && _loggedIn == wasLoggedIn)
            EndLocalLogin();
    });
    Swagger::SubjectsApi().ApiV1SubjectsCurrentPushTokenPutAsync(SetPushNotificationTokenRequest(), finish, finish);
}

void AuthenticationObserver::EndLocalLogin()
{
    DropReplies();
    LayoutManager::ClearNavigationHistory(false, Foreground);
    Configuration::Default()->RemoveDefaultHeader(HEADER_KEY_AUTH);
    // The user id goes first, so that the exercise's clean-up spares what is stored under it.
    Settings::User().ClearUserSettings();
    Settings::NonPersistent().ClearProfileData();
    Settings::Exercise().LogoutCleanUpCurrentExercise();
    _loggedIn = false;
    _isLoggingOut = false;
    Settings::NonPersistent().SetAppState(AppState::BeforeLogIn);
    Broadcast(this, AppCycleEvents::UserLoggedOut);
}

void AuthenticationObserver::DropReplies()
{
    _session.reset();
    Configuration::Default()->SetLogin(0);
    LoginState::LoginEnded();
    // Their callers must not wait for ever.
    _renewal->Drop();
    _acceptance->Stop();
}

void AuthenticationObserver::StartTwoFactorAuth(Action successAction, Action closeAction)
{
    _emailVerificationCheckRequested(Bind(_session, [=, session = Owner(_session)] {
        TwoFactorAuth::RequestTwoFactorAuthCode(Bind(
            session, [=] { TwoFactorAuth::Instance().ShowDefaultTwoFactorAuthPopup(successAction, closeAction); }));
    }));
}

}
