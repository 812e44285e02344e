/*
 * Opens logins, issues their tokens and finds the login that a presented token belongs to. Begin
 * adds a login to an account, IssueTokens adds a pair of tokens to it, and the two lookups search
 * the logins of all accounts. A Caller points into the state's vectors, so it must not be used
 * after these have changed.
 */
#include "devtools/server/core/Logins.h"

namespace Quorvane::Veltaro::Server::Logins {

namespace {

constexpr qint64 TokenSeconds = 30 * 60;
constexpr qint64 RefreshTokenSeconds = 90 * 24 * 60 * 60;
constexpr size_t MostKept = 16;

template <class T>
T& AddDroppingOldest(std::vector<T>& list, T element)
{
    // A 17th login pushes out the oldest, and that one's tokens stop working with it. Erasing
    // comes before adding, so the returned reference is to the element's final place.
    if (list.size() == MostKept)
        list.erase(list.begin());
    return list.emplace_back(std::move(element));
}

bool Holds(const std::vector<Secret>& secrets, bool (Secret::*test)(const QString&) const, const QString& text)
{
    return std::ranges::any_of(secrets, [&](const Secret& secret) { return (secret.*test)(text); });
}

Caller Find(State& state, const std::function<bool(const Login&)>& fits)
{
    for (Account& account : state.accounts) {
        if (const auto found = std::ranges::find_if(account.logins, fits); found != account.logins.end())
            return {&account, &*found};
    }
    return {};
}

}

Caller Begin(Account& account)
{
    return {&account, &AddDroppingOldest(account.logins, {})};
}

Tokens IssueTokens(const Caller& caller)
{
    const Tokens tokens{caller.account->id, Secret::RandomText(), Secret::RandomText()};
    AddDroppingOldest(caller.login->tokens, Secret::Of(tokens.token, TokenSeconds));
    AddDroppingOldest(caller.login->refreshTokens, Secret::Of(tokens.refreshToken, RefreshTokenSeconds));
    return tokens;
}

Caller ByToken(State& state, const QString& token)
{
    return Find(state, [&](const Login& login) { return Holds(login.tokens, &Secret::Admits, token); });
}

Caller ByRefreshToken(State& state, const QString& token, const QString& refreshToken)
{
    return Find(state, [&](const Login& login) {
        // The access token is tested with Is because a refresh is wanted just when Admits would
        // turn it down for its age.
        return Holds(login.tokens, &Secret::Is, token) && Holds(login.refreshTokens, &Secret::Admits, refreshToken);
    });
}

}
