#pragma once

#include "host/values/DateTimeOffset.h"
#include "rest/client/http/Headers.h"

#include <QStringList>

#include <optional>

namespace Quorvane::Veltaro::Api {

/// What a reply means for whoever sent the request. Every caller decides by this, and by nothing else of the status.
enum class Outcome {
    /// The backend has it.
    Delivered,
    /// No reply, none in time, a backend that struggles or asks for fewer requests: the same request may pass later.
    PassingFault,
    /// The backend's verdict on the request itself, which the same bytes cannot change.
    RefusedForGood,
    /// The token was not accepted.
    LoginRefused,
};

Outcome OutcomeOf(int status);

/// The codes of the backend's errors with which it says that it has what was sent already, from a send whose reply
/// was lost.
bool IsAlreadyThere(const QStringList& errorCodes);

/// What one reply means, worked out once by the client where it decodes the reply, and carried with it.
///
/// Only the backend's own word gives anything up: its reply with its list of errors, or a delivery with what was
/// asked for. A redirect, a page or any other body that something in the way sends in its place, such as a captive
/// portal or a gateway, is a passing fault whatever its status.
class ReplyOutcome {
public:
    /// No reply.
    ReplyOutcome() = default;
    /// `isUsable`: the body is what was asked for, the result of a delivery or the backend's list of errors of a
    /// failure.
    explicit ReplyOutcome(int status, bool isUsable = true, const QStringList& errorCodes = {});

    /// What a caller decides by: the status's class, but what is not the backend's word refuses nothing and counts
    /// as a passing fault, and "Unauthorized" among the errors refuses the login, whatever the status. A 401 asks
    /// for a renewal whoever sent it, since that gives nothing up. Met again right after a renewal that went through,
    /// the login holds, and the backend refuses the request itself.
    Outcome Class() const;
    bool Is(Outcome outcome) const { return Class() == outcome; }
    /// The class of the status alone.
    Outcome StatusClass() const { return OutcomeOf(_status); }
    /// No reply at all, or none in time: the one passing fault that says nothing of the backend.
    bool IsNoReply() const { return _status == 0; }
    bool IsUsable() const { return _isUsable; }
    /// The reply is the backend's own: the result that was asked for, or its list of errors; never a redirect.
    bool IsBackendsWord() const;
    /// The reply sends the app elsewhere, which the backend never does: it answers its own address.
    bool IsRedirect() const;
    /// The backend itself refused, for good or the login: the one reply on which anything may be given up.
    bool IsBackendsRefusal() const;
    /// "Unauthorized" is among the codes of the reply's errors.
    bool IsUnauthorized() const { return _isUnauthorized; }
    /// The backend's own word that it has what was sent already.
    bool IsAlreadyThere() const { return _isAlreadyThere && IsBackendsWord(); }
    /// The backend has refused the login itself, as by refusing its renewal: the request that met it waits for the
    /// next login, and says nothing of itself.
    bool IsLoginEnded() const { return _isLoginEnded; }
    /// Delivered, and with what was asked for: neither informational nor "not modified".
    bool CarriesResult() const;
    /// Delivered without a body, since what the request names has not changed.
    bool IsNotModified() const;
    /// The backend says that what the request names is not there.
    bool IsNotFound() const;
    /// A 403, whoever sent it.
    bool IsForbidden() const { return _status == 403; }
    /// The same reply, for a caller that cannot use its body.
    ReplyOutcome Unusable() const;
    /// The same reply, met under a login that the backend has refused.
    ReplyOutcome LoginEnded() const;
    /// The same reply, to a request sent again right after its login's renewal went through.
    ReplyOutcome LoginHeld() const;

    bool operator==(const ReplyOutcome&) const = default;

private:
    int _status = 0;
    bool _isUsable = false;
    bool _isUnauthorized = false;
    bool _isAlreadyThere = false;
    bool _isLoginEnded = false;
    bool _isLoginHeld = false;
};

/// What the backend asks for with "Retry-After", in seconds from `now`: a number, or an HTTP date.
std::optional<double> RetryAfter(const Headers& headers, const DateTimeOffset& now = DateTimeOffset::UtcNow());

/// The wait before whatever repeats by itself tries again: 0.5 s, doubling with each failure in a row up to 30 s. A
/// backend that asks for a longer pause gets it, up to five minutes. Nothing is sent again at once.
class RetryPace {
public:
    static constexpr double FirstSeconds = 0.5;
    static constexpr double LongestSeconds = 30;
    /// The longest pause that a "Retry-After" gets: a longer one is more likely a mistake than the backend's plan,
    /// and a participant should not wait longer for answers to go.
    static constexpr double LongestAskedSeconds = 300;

    /// The wait after one more failure, which makes the next one longer.
    double Next(const std::optional<Headers>& reply = std::nullopt);
    /// The wait after the failure that follows `failures` others in a row. What has failed for long and holds
    /// nothing back may wait longer between its tries, up to `longest`.
    static double After(int failures, const std::optional<Headers>& reply = std::nullopt,
        const DateTimeOffset& now = DateTimeOffset::UtcNow(), double longest = LongestSeconds);
    /// After a success, or for something new.
    void Reset() { _failures = 0; }

private:
    int _failures = 0;
};

}
