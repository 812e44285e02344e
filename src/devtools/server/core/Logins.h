#pragma once

#include "devtools/server/core/State.h"

namespace Quorvane::Veltaro::Server {

struct Tokens {
    int userId = 0;
    QString token;
    QString refreshToken;
};

/// Who sent a request. Both are null for a stranger.
struct Caller {
    Account* account = nullptr;
    Login* login = nullptr;
};

namespace Logins {

Caller Begin(Account& account);
Tokens IssueTokens(const Caller& caller);
/// The holder of an access token that has not expired.
Caller ByToken(State& state, const QString& token);
/// The holder of a valid refresh token and of an access token, expired or not, of the same login.
Caller ByRefreshToken(State& state, const QString& token, const QString& refreshToken);

}

}
