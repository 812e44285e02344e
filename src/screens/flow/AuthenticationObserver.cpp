#include "screens/flow/AuthenticationObserver.h"

#include "app/LoginState.h"
#include "app/localization/Loca.h"
#include "app/settings/Settings.h"
#include "foundation/logging/LogExtensions.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/accounts/LoginApi.h"
#include "rest/endpoints/accounts/SubjectsApi.h"
#include "rest/endpoints/accounts/UsersApi.h"
#include "screens/flow/UserDataHelper.h"
#include "screens/flow/login/LoginPages.h"
#include "screens/flow/registration/TwoFactorAuth.h"
#include "screens/flow/terms/Terms.h"
#include "ui/framework/layers/LayoutManager.h"
#include "ui/kit/base/Globals.h"
#include "ui/kit/popups/SystemPopupLayout.h"

namespace Quorvane::Veltaro {
namespace {

using namespace Api;

constexpr auto& Foreground = Globals::Tags::LayoutParent.ForegroundLayout;
/// The renewal itself, and the four that load the user data after it.
constexpr int RequestsPerRenewal = 5;

bool HasToken(const std::optional<JWTResponse>& reply)
{
    return reply && !reply->Token().value_or("").isEmpty();
}

bool IsInExercise()
{
    const AppState state = Settings::NonPersistent().AppState();
    return state == AppState::PrepareForExercise || state == AppState::DoingExercise
        || state == AppState::DoingVisionTest;
}

RefreshLoginCommand StoredTokens()
{
    return RefreshLoginCommand(Settings::User().SessionToken(), Settings::User().RefreshToken());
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
    ListenTo(ApiEvents::UnauthorizedRequest, &Self::UpdateAuthenticationToken);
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

    if (!Settings::User().SessionToken().isEmpty() && !Settings::User().RefreshToken().isEmpty()) {
        const auto renewal = Swagger::LoginApi().ApiV1LoginRefreshPostYield(StoredTokens());
        co_await renewal;
        if (AcceptLogin(renewal->Data(), updateUserData))
            co_return;
    }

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
    const auto answered = Bind(this, [this](const std::optional<JWTResponse>& reply = {}) {
        if (AcceptLogin(reply, true))
            SendLanguage();
        else
            SystemPopupLayout::CreateError("popup_header_login_failed", "popup_description_login_failed");
    });
    Swagger::LoginApi().ApiV1LoginPostAsync(AuthenticateUserCommand(name, password), answered, answered);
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
    Swagger::SubjectsApi().ApiV1SubjectsCurrentProfileGetAsync(
        Bind(_session, [](const std::optional<SubjectProfile>& profile) {
            if (profile)
                Settings::NonPersistent().UpdateProfileData(
                    profile->Name().value_or(""), profile->Email().value_or(""));
        }));
    if (!updateUserData)
        return;
    UpdateUserData(true, [this] {
        LoginState::RenewalFinished();
        // The participant may have begun an exercise while the data of a renewal was on its way.
        if (!IsInExercise())
            Broadcast(this, AppCycleEvents::UserLoggedIn);
    });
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
    if (!_session)
        _session = std::make_shared<Tracked>();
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
    for (const Terms::Type type : {Terms::Type::TermsAndConditions, Terms::Type::SecurityTerms})
        Terms::OnTermsAccepted(Terms::VersionToAccept(type), type);
}

void AuthenticationObserver::UpdateUserData(bool updateProfile, Action callback)
{
    const Action updated = Bind(_session, [this, callback = std::move(callback)] {
        Broadcast(this, AppCycleEvents::UserDataUpdated);
        if (callback)
            callback();
    });
    UserDataHelper::UpdateUserData(updateProfile, updated, updated,
        Bind(_session, [this, tokenNumber = LoginState::TokenNumber()] { UserDataFailed(tokenNumber); }));
}

void AuthenticationObserver::UserDataFailed(int tokenNumber)
{
    // An expired token is no reason to log out: its renewal loads the data anew, and that load decides.
    if (tokenNumber != LoginState::TokenNumber())
        return;
    if (LoginState::IsRenewing() && tokenNumber == _refusedTokenNumber)
        _logoutUnlessRenewed = true;
    else
        Broadcast(this, AppCycleEvents::RequestUserLogout);
}

void AuthenticationObserver::UpdateAuthenticationToken()
{
    // A renewal lasts until its user data is there, so that neither its own 401 nor theirs starts the next.
    if (!_session || LoginState::IsRenewing())
        return;
    LogWarn(this, "Session expired! Try to auto-renew");
    LoginState::RenewalStarted(std::chrono::milliseconds(Configuration::Default()->Timeout()) * RequestsPerRenewal);
    _refusedTokenNumber = LoginState::TokenNumber();
    _logoutUnlessRenewed = false;
    const auto answered =
        Bind(_session, [this](const std::optional<JWTResponse>& reply = {}) { RenewalAnswered(reply); });
    Swagger::LoginApi().ApiV1LoginRefreshPostAsync(StoredTokens(), answered, answered);
}

void AuthenticationObserver::RenewalAnswered(const std::optional<JWTResponse>& reply)
{
    if (!HasToken(reply)) {
        LogError(this, "Could not renew session!");
        LoginState::RenewalFinished();
        if (std::exchange(_logoutUnlessRenewed, false))
            Broadcast(this, AppCycleEvents::RequestUserLogout);
        return;
    }

    LogInfo(this, "Session has been renewed.");
    if (IsInExercise()) {
        UseTokens(*reply->Token(), reply->RefreshToken().value_or(""), reply->UserId());
        LoginState::RenewalFinished();
    } else {
        AcceptLogin(reply, true);
    }
}

void AuthenticationObserver::Logout()
{
    DropReplies();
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
    Settings::NonPersistent().SetAppState(AppState::BeforeLogIn);
    Broadcast(this, AppCycleEvents::UserLoggedOut);
}

void AuthenticationObserver::DropReplies()
{
    _session.reset();
    LoginState::LoginEnded();
}

void AuthenticationObserver::StartTwoFactorAuth(Action successAction, Action closeAction)
{
    _emailVerificationCheckRequested(Bind(_session, [=, session = Owner(_session)] {
        TwoFactorAuth::RequestTwoFactorAuthCode(Bind(
            session, [=] { TwoFactorAuth::Instance().ShowDefaultTwoFactorAuthPopup(successAction, closeAction); }));
    }));
}

}
