/*
 * Logs accounts in and out, renews their tokens and checks a code sent by mail. LogIn begins a
 * login and Renew finds an existing one by its tokens, and both answer through Grant, as CheckCode
 * does. SendCode must come before CheckCode, since the code waits in the caller's login between
 * the two requests.
 */
#include "devtools/server/core/Refusal.h"
#include "devtools/server/routes/Routes.h"

#include <QRandomGenerator>

#include <nlohmann/json.hpp>

namespace Quorvane::Veltaro::Server::Routes {

namespace {

// Five minutes, both for the life of a code and for the trust that a right code earns.
constexpr qint64 CodeSeconds = 5 * 60;

Reply Grant(const Call& call, const Caller& caller)
{
    const Tokens tokens = Logins::IssueTokens(caller);
    return call.Ok({{"userId", tokens.userId}, {"token", tokens.token}, {"refreshToken", tokens.refreshToken},
        {"roles", Json::array({caller.account->role})}, {"preferredLanguage", caller.account->language},
        {"requiresTwoFactor", false}});
}

Reply LogIn(const Call& call)
{
    const Json body = call.Body(R"({"userName": "text", "password": "text"})");
    Account* account = call.backend.state.Find(body["userName"]);
    // An unknown name and a wrong password get the same refusal, so the reply does not tell which
    // names exist.
    if (!account || !account->HasPassword(body["password"]))
        throw Refusal(401, "InvalidCredentials", "The name or the password is wrong.");
    return Grant(call, Logins::Begin(*account));
}

Reply Renew(const Call& call)
{
    const Json body = call.Body(R"({"jwt": "text", "refreshToken": "text"})");
    const Caller caller = Logins::ByRefreshToken(call.backend.state, body["jwt"], body["refreshToken"]);
    // A caller without an account means that the two tokens led to no login.
    if (!caller.account)
        throw Refusal(401, "InvalidRefreshToken", "Please log in again.");
    return Grant(call, caller);
}

// The access tokens run out by themselves: the app clears its push token with one, in a request that may come later.
Reply LogOut(const Call& call)
{
    call.caller.login->refreshTokens.clear();
    return Call::Done();
}

// The two code routes go by the header, not by the tokens in their bodies.
Reply SendCode(const Call& call)
{
    // The result is dropped: the call is there to refuse a body of the wrong shape.
    call.Body(R"({"jwt": "text", "refreshToken": "text"})");
    if (!call.User().isEmailVerified)
        throw Refusal(400, "EmailNotVerified", "Please confirm your e-mail address first.");
    // The upper bound is excluded, so codes run from 100000 to 999999 and have six digits with no
    // leading zero.
    const QString code = QString::number(QRandomGenerator::system()->bounded(100'000, 1'000'000));
    // A new code takes the place of the one before.
    call.caller.login->code = Secret::Of(code, CodeSeconds);
    call.backend.send({call.User().email, "Your code", code});
    return Call::Done();
}

Reply CheckCode(const Call& call)
{
    const Json body = call.Body(R"({"jwt": "text", "refreshToken": "text", "code": "text"})");
    Login& login = *call.caller.login;
    // Compared before the expiry is looked at, so "expired" is said only of a code that was right.
    if (!login.code.Is(body["code"]))
        throw Refusal(400, "InvalidCode", "The code is wrong.");
    if (login.code.IsExpired())
        throw Refusal(400, "CodeExpired", "The code has expired.");
    // A code works once, as it is emptied before new tokens are granted.
    login.code = {};
    login.trustedUntil = QDateTime::currentDateTimeUtc().addSecs(CodeSeconds);
    return Grant(call, call.caller);
}

}

void AddLogins(Router& router)
{
    router.AddOpen("POST /api/v1/Login", LogIn);
    router.AddOpen("POST /api/v1/Login/refresh", Renew);
    router.Add("DELETE /api/v1/Login", LogOut);
    router.Add("PUT /api/v1/Login/app/code", SendCode);
    router.Add("POST /api/v1/Login/app/code", CheckCode);
}

}
