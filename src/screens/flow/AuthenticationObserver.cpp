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
#include "ui/kit/popups/CommonPopups.h"
#include "ui/kit/popups/SystemPopupLayout.h"

namespace Quorvane::Veltaro {
namespace {

using namespace Api;

constexpr auto& Foreground = Globals::Tags::LayoutParent.ForegroundLayout;
constexpr auto& Popups = Globals::Tags::LayoutParent.SystemPopup;
/// How long a failure's popup may take to come: its connection check waits up to a second.
constexpr double PopupSeconds = 3;
/// The renewal itself, and the four that load the user data after it.
constexpr int RequestsPerRenewal = 5;

bool HasToken(const std::optional<JWTResponse>& reply)
{
    return reply && !reply->Token().value_or("").isEmpty();
}

bool IsInExercise()
{
    return Veltaro::IsInExercise(Settings::NonPersistent().AppState());
}

/// Until the home screen: here a renewal logs in anew, and its UserLoggedIn leads on.
bool IsInLoginFlow()
{
    const AppState state = Settings::NonPersistent().AppState();
    return state == AppState::AppInitialization || state == AppState::BeforeLogIn;
}

/// The backend refuses the login itself, rather than failing to answer.
bool IsRefusal(const ErrorResponse& failure)
{
    if (failure.StatusCode() == 401)
        return true;
    const auto errors = failure.Data().value_or(ApiErrorResponse()).Errors().value_or(List<ApiError>());
    return std::ranges::any_of(errors, [](const ApiError& error) { return error.ErrorCode() == "Unauthorized"; });
}

/// A reply that says no, as opposed to none, a time-out or a struggling backend.
bool IsRefusedRenewal(int status)
{
    return (status >= 200 && status < 300) || (status >= 400 && status < 500 && status != 408 && status != 429);
}

/// Also on the way there, from the end of an exercise.
bool IsAtHome()
{
    const AppState state = Settings::NonPersistent().AppState();
    return state == AppState::FinishExerciseScreen || state == AppState::WelcomeScreen;
}

bool IsShownOn(const decltype(Foreground)& layer)
{
    const LayoutDataPtr shown = LayoutManager::GetLayer(layer)->CurrentlyDisplayedLayout();
    return shown && shown->IsInScene();
}

std::optional<QString> HeaderOf(const Headers& headers, const QString& name)
{
    const auto found = headers.find(name);
    return found == headers.end() ? std::nullopt : std::optional(found->second);
}

std::optional<QString> CurrentLoginHeader()
{
    return HeaderOf(Configuration::Default()->DefaultHeader(), AuthenticationObserver::HEADER_KEY_AUTH);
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
    Configuration::Default()->ApiClient().SetUnauthorizedHandler(
        [self = Ref(this)](const RestRequestPtr& request, const RestResponse& refusal, auto outcome) {
            return self && self->TakeRefusedRequest(request, refusal, std::move(outcome));
        });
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
        const auto renewal = Swagger::LoginApi().ApiV1LoginRefreshPostYieldWithHttpInfo(StoredTokens());
        co_await renewal;
        const auto tokens = [renewal] {
            return renewal->SuccessInfo() ? renewal->SuccessInfo()->Data() : std::nullopt;
        };
        if (renewal->CallFailed() && !IsRefusedRenewal(renewal->ErrorInfo() ? renewal->ErrorInfo()->StatusCode() : 0)) {
            // A backend that did not answer refused nothing: the popup offers to send the renewal again, and the first
            // page waits behind it for whoever would rather log in anew.
            LogWarn(this, "The session could not be renewed for want of a reply.");
            LoginPages::ShowFirstPage();
            const auto isOver = [this, renewal] { return _loggedIn || renewal->CallSucceeded(); };
            co_await WaitUntil(isOver);
            if (_loggedIn)
                co_return;
        }
        if (AcceptLogin(tokens(), updateUserData))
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
    const Action again = Bind(this, [this, updateProfile, callback] { UpdateUserData(updateProfile, callback); });
    const Action updated = Bind(_session, [this, callback = std::move(callback)] {
        Broadcast(this, AppCycleEvents::UserDataUpdated);
        if (callback)
            callback();
    });
    UserDataHelper::UpdateUserData(updateProfile, updated, updated,
        Bind(_session, [this, tokenNumber = LoginState::TokenNumber(), again](const ErrorResponse& failure) {
            UserDataFailed(tokenNumber, failure, again);
        }));
}

void AuthenticationObserver::UserDataFailed(int tokenNumber, const ErrorResponse& failure, const Action& again)
{
    if (IsRefusal(failure))
        return LoginRefused(tokenNumber);
    // No reply, a time-out or a struggling backend ends no login: the network feedback offers to try again. A login
    // at the start has no page to stay on, so the first page waits behind the popup for whoever dismisses it. Nor
    // has the end of an exercise, whose screens are gone.
    if (IsInLoginFlow() && tokenNumber == LoginState::TokenNumber() && !IsShownOn(Foreground))
        LoginPages::ShowFirstPage();
    else if (IsAtHome() && !IsShownOn(Foreground) && !_homeAfterFailure.IsRunning())
        _homeAfterFailure = StartRoutine(ShowHomeOncePopupIsGone());
    // A reply that cannot be read went well for the network feedback, which therefore says nothing of it.
    if (failure.StatusCode() >= 200 && failure.StatusCode() < 300) {
        const SystemPopupPtr popup =
            SystemPopupLayout::CreateError("popup_header_default_error", "popup_message_unknown_error");
        CommonPopups::AddTryAgainButton(*popup, again);
    }
}

/// The home screen, or the finish page, from what is stored, once the popup of the failure is gone, unless a retry
/// has led there meanwhile. Shown at once, its own requests would replace the popup and its offer to try again.
Routine AuthenticationObserver::ShowHomeOncePopupIsGone()
{
    const Clock::Instant deadline = Clock::Now() + Clock::FromSeconds(PopupSeconds);
    co_await WaitUntil([deadline] { return IsShownOn(Popups) || Clock::Now() > deadline; });
    co_await WaitUntil([] { return !IsShownOn(Popups); });
    co_await NextFrame();
    if (IsAtHome() && !IsShownOn(Foreground))
        Broadcast(this, AppCycleEvents::RequestWelcomeScreen);
}

void AuthenticationObserver::LoginRefused(int tokenNumber)
{
    // Past the login flow a refused request is sent again with the renewed token, so its refusal is final. In it,
    // an expired token is no reason to log out: its renewal loads the data anew, and that load decides.
    if (!IsInLoginFlow())
        Broadcast(this, AppCycleEvents::RequestUserLogout);
    else if (tokenNumber != LoginState::TokenNumber())
        return;
    else if (LoginState::IsRenewing() && tokenNumber == _refusedTokenNumber)
        _logoutUnlessRenewed = true;
    else
        Broadcast(this, AppCycleEvents::RequestUserLogout);
}

void AuthenticationObserver::UpdateAuthenticationToken()
{
    // A renewal lasts until its user data is there, so that neither its own 401 nor theirs starts the next.
    if (_session && !_isRenewalSent && !LoginState::IsRenewing())
        Renew(true);
}

bool AuthenticationObserver::TakeRefusedRequest(
    const RestRequestPtr& request, const RestResponse& refusal, ApiClient::RenewalOutcome outcome)
{
    // The logins and renewals are never renewed themselves.
    if (!_session || IsInLoginFlow() || request->Resource().startsWith("/api/v1/Login"))
        return false;
    // Its token has been replaced since it was sent.
    if (HeaderOf(request->Http().headers, HEADER_KEY_AUTH) != CurrentLoginHeader()) {
        outcome(std::nullopt);
        return true;
    }
    _refusedRequests.push_back({std::move(outcome), refusal});
    if (!_isRenewalSent)
        Renew(false);
    return true;
}

void AuthenticationObserver::Renew(bool logInAnew)
{
    LogWarn(this, "Session expired! Try to auto-renew");
    const auto timeout = std::chrono::milliseconds(Configuration::Default()->Timeout());
    LoginState::RenewalStarted(logInAnew ? timeout * RequestsPerRenewal : timeout);
    _refusedTokenNumber = LoginState::TokenNumber();
    _logoutUnlessRenewed = false;
    _isRenewalSent = true;
    Swagger::LoginApi().ApiV1LoginRefreshPostAsyncWithHttpInfo(StoredTokens(),
        Bind(_session,
            [this, logInAnew](const ApiResponse<JWTResponse>& reply) {
                RenewalAnswered(reply.StatusCode(), reply.Data(), logInAnew);
            }),
        Bind(_session, [this, logInAnew](const ErrorResponse& failure) {
            RenewalAnswered(failure.StatusCode(), std::nullopt, logInAnew);
        }));
}

void AuthenticationObserver::RenewalAnswered(int status, const std::optional<JWTResponse>& reply, bool logInAnew)
{
    _isRenewalSent = false;
    if (!HasToken(reply)) {
        LogError(this, "Could not renew session!");
        LoginState::RenewalFinished();
        const bool isRefused = IsRefusedRenewal(status);
        ReleaseRefusedRequests(false, isRefused ? std::nullopt : std::optional(RestResponse{.statusCode = status}));
        // Past the login flow every later request would be refused as well. An exercise goes on to its end, whose
        // load of the user data then ends the login.
        const bool isPastLogin = !IsInLoginFlow() && !IsInExercise();
        if ((std::exchange(_logoutUnlessRenewed, false) || isPastLogin) && isRefused)
            Broadcast(this, AppCycleEvents::RequestUserLogout);
        return;
    }

    LogInfo(this, "Session has been renewed.");
    if (logInAnew && !IsInExercise()) {
        AcceptLogin(reply, true);
    } else {
        SwapTokens(reply);
        LoginState::RenewalFinished();
    }
    ReleaseRefusedRequests(true);
}

void AuthenticationObserver::ReleaseRefusedRequests(bool isRenewed, const std::optional<RestResponse>& renewalFailure)
{
    for (RefusedRequest& request : std::exchange(_refusedRequests, {}))
        request.outcome(isRenewed ? std::nullopt : std::optional(renewalFailure.value_or(request.refusal)));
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
    _isRenewalSent = false;
    LoginState::LoginEnded();
    // Their callers must not wait for ever.
    ReleaseRefusedRequests(false);
}

void AuthenticationObserver::StartTwoFactorAuth(Action successAction, Action closeAction)
{
    _emailVerificationCheckRequested(Bind(_session, [=, session = Owner(_session)] {
        TwoFactorAuth::RequestTwoFactorAuthCode(Bind(
            session, [=] { TwoFactorAuth::Instance().ShowDefaultTwoFactorAuthPopup(successAction, closeAction); }));
    }));
}

}
