#pragma once

#include "rest/client/ApiClient.h"

#include <optional>
#include <vector>

namespace Quorvane::Veltaro {

namespace Api {
struct JWTResponse;
struct RefreshLoginCommand;
}

class AuthenticationObserver;

/// The one owner of the token's renewal, and of the decision that a login is refused.
///
/// A request of the present login that the backend refuses with 401 waits here for one renewal, which only swaps the
/// tokens, and is then sent once more with the new one; the page that asked for it stays. So does one that the
/// backend refuses as "Unauthorized" with another status: only the renewal tells whether the login itself is over. A
/// request made under another login, and the login, logout and renewal themselves, are not taken: their callers hear of
/// their 401. A renewal that gets anything but the backend's own refusal ends nothing: the waiting requests hear of
/// that failure, and may be tried again, and only they tell of it. Its reply still counts when it comes after the
/// time-out. Once the login is refused, as by a refused renewal, every later 401 of that login hears of its refusal at
/// once.
class TokenRenewal {
public:
    explicit TokenRenewal(AuthenticationObserver& login);

    /// The client's way in, for every 401.
    bool Take(
        const Api::RestRequestPtr& request, const Api::RestResponse& refusal, Api::ApiClient::RenewalOutcome outcome);
    /// The backend refuses the login itself. It ends once, however many say so. With `canWait`, as for a refused
    /// renewal, an exercise goes on to its end, whose load of the user data asks again.
    void LoginRefused(bool canWait = false);
    /// Ends the present login if the backend has refused it while an exercise ran.
    void EndRefusedLogin();
    /// At the end of a login: whatever waits hears of its own refusal.
    void Drop();

    /// What a renewal sends: the tokens that are stored.
    static Api::RefreshLoginCommand StoredTokens();

private:
    /// One renewal sent, and the session token that it renews.
    struct Attempt {
        QString sessionToken;
    };

    void Renew();
    /// Also for a reply that comes after the time-out.
    /// What of a renewal's reply its waiting requests may hear of, "Retry-After" among it.
    struct Reply {
        int status = 0;
        Api::Headers headers;
    };

    void Answered(const std::shared_ptr<const Attempt>& attempt, const Reply& reply, const Api::ReplyOutcome& outcome,
        const std::optional<Api::JWTResponse>& tokens);
    /// Each hears of this failure, or else of its own refusal; with `isLoginEnded`, as one under a refused login.
    void Fail(const std::optional<Api::RestResponse>& instead, bool isLoginEnded = false);

    struct Waiting {
        Api::ApiClient::RenewalOutcome outcome;
        Api::RestResponse refusal;
    };

    AuthenticationObserver& _login;
    std::vector<Waiting> _waiting;
    /// The renewal that the waiting requests wait for, if one is under way.
    std::shared_ptr<const Attempt> _awaited;
    /// The last login that the backend refused, which no renewal can help any more.
    int _refusedLogin = 0;
};

}
