#include "screens/flow/TokenRenewal.h"

#include "app/QuietRequests.h"
#include "app/settings/Settings.h"
#include "foundation/logging/LogExtensions.h"
#include "rest/client/Outcome.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/accounts/LoginApi.h"
#include "screens/flow/AuthenticationObserver.h"

namespace Quorvane::Veltaro {
namespace {

using namespace Api;

constexpr auto Facility = "TokenRenewal";

/// The login, the logout and the renewal, which a renewal cannot help.
bool IsLoginItself(const RestRequestPtr& request)
{
    return request->Resource() == "/api/v1/Login" || request->Resource() == "/api/v1/Login/refresh";
}

/// The refusal that a request met, as one under a login that the backend has refused.
RestResponse UnderEndedLogin(RestResponse refusal)
{
    refusal.outcome = refusal.outcome.LoginEnded();
    return refusal;
}

std::optional<QString> LoginHeaderOf(const Headers& headers)
{
    const auto found = headers.find(AuthenticationObserver::HEADER_KEY_AUTH);
    return found == headers.end() ? std::nullopt : std::optional(found->second);
}

}

TokenRenewal::TokenRenewal(AuthenticationObserver& login)
    : _login(login)
{
    Configuration::Default()->ApiClient().SetUnauthorizedHandler(
        [self = Ref(&_login)](const RestRequestPtr& request, const RestResponse& refusal, auto outcome) {
            return self && self->Renewal().Take(request, refusal, std::move(outcome));
        });
}

bool TokenRenewal::Take(const RestRequestPtr& request, const RestResponse& refusal, ApiClient::RenewalOutcome outcome)
{
    const Configuration& configuration = *Configuration::Default();
    // Sent again under another participant's login, it would act for them.
    const bool isPresentLogin = configuration.Login() != 0 && request->Login() == configuration.Login();
    if (!isPresentLogin || _login.IsLoggingOut() || IsLoginItself(request))
        return false;
    // Its login is over, and only waits for the end of an exercise to be told so.
    if (request->Login() == _refusedLogin) {
        outcome(UnderEndedLogin(refusal));
        return true;
    }
    // Its token has been renewed since it was sent.
    if (LoginHeaderOf(request->Http().headers) != LoginHeaderOf(configuration.DefaultHeader())) {
        outcome(std::nullopt);
        return true;
    }
    _waiting.push_back({std::move(outcome), refusal});
    if (!_awaited)
        Renew();
    return true;
}

void TokenRenewal::Renew()
{
    LogWarn(Facility, "Session expired! Try to auto-renew");
    const RefreshLoginCommand tokens = StoredTokens();
    const auto attempt = std::make_shared<const Attempt>(tokens.Jwt().value_or(""));
    _awaited = attempt;
    // Its failure is each waiting request's own, which tells of it or not as its caller would.
    const QuietRequests quiet;
    Swagger::LoginApi().ApiV1LoginRefreshPostAsyncWithHttpInfo(tokens,
        Bind(_login.Session(),
            [this, attempt](const ApiResponse<JWTResponse>& reply) {
                Answered(attempt, Reply{reply.StatusCode(), reply.Headers()}, reply.Outcome(), reply.Data());
            }),
        Bind(_login.Session(), [this, attempt](const ErrorResponse& failure) {
            Answered(attempt, Reply{failure.StatusCode(), failure.Headers()}, failure.Outcome(), std::nullopt);
        }));
}

void TokenRenewal::Answered(const std::shared_ptr<const Attempt>& attempt, const Reply& reply,
    const ReplyOutcome& outcome, const std::optional<JWTResponse>& tokens)
{
    const bool isAwaited = attempt == _awaited;
    if (isAwaited)
        _awaited.reset();
    // One whose requests have heard of its time-out still renews the login, unless newer tokens were taken meanwhile.
    // A renewal under way then is not waited for: its requests go at once.
    const bool isNewest = isAwaited || attempt->sessionToken == Settings::User().SessionToken();
    if (isNewest && _login.SwapTokens(tokens)) {
        LogInfo(Facility, isAwaited ? "Session has been renewed." : "Session has been renewed by a late reply.");
        _awaited.reset();
        for (Waiting& request : std::exchange(_waiting, {}))
            request.outcome(std::nullopt);
        return;
    }
    if (!isAwaited)
        return;
    LogError(Facility, "Could not renew session!");
    // Only the backend's own refusal ends the login: a reply without tokens, a gateway's page or a redirect ends
    // nothing, and each may be asked for again. A reply that could not be used counts as none.
    if (!outcome.IsBackendsRefusal()) {
        return Fail(RestResponse{
            .statusCode = outcome.StatusClass() == Outcome::PassingFault ? reply.status : 0, .headers = reply.headers});
    }
    Fail(std::nullopt, true);
    LoginRefused(true);
}

void TokenRenewal::Fail(const std::optional<RestResponse>& instead, bool isLoginEnded)
{
    for (Waiting& request : std::exchange(_waiting, {})) {
        const RestResponse failure = instead.value_or(request.refusal);
        request.outcome(isLoginEnded ? UnderEndedLogin(failure) : failure);
    }
}

void TokenRenewal::LoginRefused(bool canWait)
{
    _refusedLogin = Configuration::Default()->Login();
    if ((canWait && IsInExercise(Settings::NonPersistent().AppState())) || !_login.IsLoggedIn()
        || _login.IsLoggingOut())
        return;
    Broadcast(Facility, AppCycleEvents::RequestUserLogout);
}

void TokenRenewal::EndRefusedLogin()
{
    if (_refusedLogin != 0 && _refusedLogin == Configuration::Default()->Login())
        LoginRefused();
}

RefreshLoginCommand TokenRenewal::StoredTokens()
{
    return RefreshLoginCommand(Settings::User().SessionToken(), Settings::User().RefreshToken());
}

void TokenRenewal::Drop()
{
    _awaited.reset();
    Fail(std::nullopt);
}

}
