/*
 * Sorts replies into outcomes and works out how long to wait before another try. OutcomeOf judges
 * by status alone; ReplyOutcome refines that by whether the body is usable, by its error codes and
 * by how the login stands. RetryAfter reads the wait that a reply asks for, and RetryPace combines
 * it with a wait that doubles with each failure.
 */
#include "rest/client/Outcome.h"

#include "host/values/DateTimeOffset.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quorvane::Veltaro::Api {

// The order matters: 304 is picked out before the 300 range and 401 before the 400 range. So 204
// is delivered, 302 and 404 are refused for good, and 503 is a passing fault.
Outcome OutcomeOf(int status)
{
    const auto within = [status](int first, int last) { return status >= first && status <= last; };
    if (within(100, 101) || within(200, 206) || status == 304)
        return Outcome::Delivered;
    if (status == 401)
        return Outcome::LoginRefused;
    if (within(300, 399) || (within(400, 499) && status != 408 && status != 429))
        return Outcome::RefusedForGood;
    // No reply, 408, 429, every 5xx, and whatever no backend of ours should say.
    return Outcome::PassingFault;
}

// Members are initialised in the order of their declaration, so _isUsable must be declared ahead
// of the two flags computed from it. With status 0 the error codes count for nothing.
ReplyOutcome::ReplyOutcome(int status, bool isUsable, const QStringList& errorCodes)
    : _status(status)
    , _isUsable(status != 0 && isUsable)
    , _isUnauthorized(_isUsable && errorCodes.contains("Unauthorized"))
    , _isAlreadyThere(_isUsable && Api::IsAlreadyThere(errorCodes))
{
}

bool IsAlreadyThere(const QStringList& errorCodes)
{
    return errorCodes.contains("EntryAlreadyExists") || errorCodes.contains("SessionSummaryAlreadyExists");
}

Outcome ReplyOutcome::Class() const
{
    const Outcome outcome = StatusClass();
    // Tested first because the error code can come with any status: a usable 200 that carries
    // "Unauthorized" is a refused login, not a delivery. While the login is held, a usable 401 is
    // final and an unusable one may pass.
    if (_isUnauthorized || outcome == Outcome::LoginRefused) {
        if (_isLoginHeld)
            return IsBackendsWord() ? Outcome::RefusedForGood : Outcome::PassingFault;
        return Outcome::LoginRefused;
    }
    switch (outcome) {
    case Outcome::Delivered:
        return _isUsable ? outcome : Outcome::PassingFault;
    case Outcome::RefusedForGood:
        // A 404 whose body is not the backend's may come from something in between, so it is worth
        // another try.
        return IsBackendsWord() ? outcome : Outcome::PassingFault;
    case Outcome::LoginRefused:
    case Outcome::PassingFault:
        return outcome;
    }
    return Outcome::PassingFault;
}

bool ReplyOutcome::IsBackendsWord() const
{
    return _isUsable && !IsRedirect();
}

bool ReplyOutcome::IsRedirect() const
{
    return _status >= 300 && _status <= 399 && !IsNotModified();
}

bool ReplyOutcome::IsBackendsRefusal() const
{
    const Outcome outcome = Class();
    // An unusable 401 is still classed as a refused login, so the class alone would not be enough
    // here.
    return IsBackendsWord() && (outcome == Outcome::RefusedForGood || outcome == Outcome::LoginRefused);
}

bool ReplyOutcome::CarriesResult() const
{
    // Leaves out 100 and 101, which are delivered but precede a result, and 304, which brings no
    // new body.
    return StatusClass() == Outcome::Delivered && _status >= 200 && !IsNotModified();
}

bool ReplyOutcome::IsNotModified() const
{
    return _status == 304;
}

bool ReplyOutcome::IsNotFound() const
{
    return _status == 404 && IsBackendsWord();
}

ReplyOutcome ReplyOutcome::Unusable() const
{
    ReplyOutcome unusable = *this;
    unusable._isUsable = false;
    // Otherwise Class would go on trusting a code from a body now held unusable. A 200 with
    // "Unauthorized" thus turns from a refused login into a passing fault.
    unusable._isUnauthorized = false;
    return unusable;
}

ReplyOutcome ReplyOutcome::LoginEnded() const
{
    ReplyOutcome ended = *this;
    ended._isLoginEnded = true;
    return ended;
}

ReplyOutcome ReplyOutcome::LoginHeld() const
{
    ReplyOutcome held = *this;
    held._isLoginHeld = true;
    return held;
}

std::optional<double> RetryAfter(const Headers& headers, const DateTimeOffset& now)
{
    const auto found = headers.find("Retry-After");
    if (found == headers.end())
        return std::nullopt;
    const QString value = found->second.trimmed();
    // Of any length: a number too long for a double asks for longer than any cap.
    static const QRegularExpression seconds("^\\d+$");
    if (seconds.match(value).hasMatch()) {
        bool isNumber = false;
        const double asked = value.toDouble(&isNumber);
        return isNumber && std::isfinite(asked) ? asked : std::numeric_limits<double>::infinity();
    }
    // An HTTP date is always in GMT, which the parser knows only as an offset.
    static const QRegularExpression gmt(" GMT$");
    const QDateTime date = QDateTime::fromString(QString(value).replace(gmt, " +0000"), Qt::RFC2822Date);
    if (!date.isValid())
        return std::nullopt;
    // A date already past gives 0, not a negative wait.
    return std::max(0.0, (DateTimeOffset::FromQDateTime(date) - now).TotalSeconds());
}

double RetryPace::Next(const std::optional<Headers>& reply)
{
    // Taken before the count goes up, so the first failure waits with exponent 0, which is
    // FirstSeconds unless the reply asks for more.
    const double wait = After(_failures, reply);
    _failures = std::min(_failures + 1, 30);
    return wait;
}

double RetryPace::After(int failures, const std::optional<Headers>& reply, const DateTimeOffset& now, double longest)
{
    // Three earlier failures give eight times FirstSeconds, cut at `longest`.
    double wait = std::min(FirstSeconds * std::exp2(std::clamp(failures, 0, 30)), longest);
    // The reply can lengthen the wait but not shorten it: with 4 computed and 1 asked, it stays 4.
    // The upper bound is at least `wait`, since std::clamp needs ordered bounds, and it also makes
    // an infinite request finite.
    if (const auto asked = reply ? RetryAfter(*reply, now) : std::nullopt)
        wait = std::clamp(*asked, wait, std::max(wait, LongestAskedSeconds));
    return wait;
}

}
