/*
 * Logs in by keeping a bearer token among the default headers of the shared Configuration. That
 * header is the login state: TryUseToken sets it, ForgetToken removes it, and the login functions
 * send nothing while it is there, whichever account it belongs to.
 */
#include "devtools/login/Helper.h"

#include "rest/client/Configuration.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/accounts/LoginApi.h"

namespace Quorvane::Veltaro::Api::SelfTest::Helper {
namespace {

// A variable that is set but empty counts as missing too.
QString Setting(const char* name)
{
    if (qEnvironmentVariableIsEmpty(name))
        throw LoginFailed(Format("The environment variable {0} is not set.", name));
    return qEnvironmentVariable(name);
}

void LogIn(const AuthenticateUserCommand& account)
{
    const auto reply = Swagger::LoginApi().ApiV1LoginPostWithHttpInfo(account);
    if (!TryUseToken(reply)) {
        if (reply.Outcome().IsNoReply())
            throw LoginFailed("The login got no reply.");
        // An outcome that carries a result can still get here, when its token is absent or empty.
        const bool isRefused = !reply.Outcome().CarriesResult();
        throw LoginFailed(
            Format(isRefused ? "The login was refused (status {0})." : "The login gave no token (status {0}).",
                reply.StatusCode()));
    }
}

}

void LoginAdmin()
{
    if (!IsLoggedIn())
        LogIn(AdminAccount());
}

void LoginSubject()
{
    if (!IsLoggedIn()) {
        // Named in this order, so that the first missing setting is the one reported.
        const QString user = Setting("DEFAULT_SUBJECT_USER");
        LogIn(AuthenticateUserCommand(user, Setting("DEFAULT_SUBJECT_PASS")));
    }
}

AuthenticateUserCommand AdminAccount()
{
    // Read in a statement of its own, because C++ leaves the order of a call's arguments open.
    const QString user = Setting("DEFAULT_ADMIN_USER");
    return AuthenticateUserCommand(user, Setting("DEFAULT_ADMIN_PASS"));
}

bool IsLoggedIn()
{
    return Configuration::Default()->DefaultHeader().contains(AUTH_KEY);
}

bool TryUseToken(const ApiResponse<JWTResponse>& reply)
{
    // A reply without data and data without a token both become an empty string, which is rejected
    // below.
    const QString token = reply.Data() ? reply.Data()->Token().value_or("") : "";
    if (!reply.Outcome().CarriesResult() || token.isEmpty())
        return false;
    Configuration::Default()->AddDefaultHeader(AUTH_KEY, "Bearer " + token);
    return true;
}

void ForgetToken()
{
    Configuration::Default()->RemoveDefaultHeader(AUTH_KEY);
}

}
