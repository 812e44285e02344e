#include "rest/client/Outcome.h"

#include "host/values/DateTimeOffset.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace Quorvane::Veltaro::Api {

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

Outcome OutcomeOf(int status, const QStringList& errorCodes)
{
    return ReplyOutcome(status, true, errorCodes).Class();
}

Outcome OutcomeOf(int status, bool isUsable)
{
    return ReplyOutcome(status, isUsable).Class();
}

ReplyOutcome::ReplyOutcome(int status, bool isUsable, const QStringList& errorCodes)
    : _status(status)
    , _isUsable(status != 0 && isUsable)
    , _isUnauthorized(errorCodes.contains("Unauthorized"))
{
}

Outcome ReplyOutcome::Class() const
{
    const Outcome outcome = StatusClass();
    if (_isUnauthorized)
        return Outcome::LoginRefused;
    return outcome == Outcome::Delivered && !_isUsable ? Outcome::PassingFault : outcome;
}

bool ReplyOutcome::CarriesResult() const
{
    return StatusClass() == Outcome::Delivered && _status >= 200 && !IsNotModified();
}

bool ReplyOutcome::IsNotModified() const
{
    return _status == 304;
}

bool ReplyOutcome::IsNotFound() const
{
    return _status == 404;
}

ReplyOutcome ReplyOutcome::Unusable() const
{
    ReplyOutcome unusable = *this;
    unusable._isUsable = false;
    return unusable;
}

std::optional<double> RetryAfter(const Headers& headers)
{
    const auto found = headers.find("Retry-After");
    if (found == headers.end())
        return std::nullopt;
    const QString value = found->second.trimmed();
    static const QRegularExpression seconds("^\\d{1,9}$");
    if (seconds.match(value).hasMatch())
        return value.toDouble();
    // An HTTP date is always in GMT, which the parser knows only as an offset.
    static const QRegularExpression gmt(" GMT$");
    const QDateTime date = QDateTime::fromString(QString(value).replace(gmt, " +0000"), Qt::RFC2822Date);
    if (!date.isValid())
        return std::nullopt;
    return std::max(0.0, (DateTimeOffset::FromQDateTime(date) - DateTimeOffset::UtcNow()).TotalSeconds());
}

double RetryPace::Next(const std::optional<Headers>& reply)
{
    const double wait = After(_failures, reply);
    _failures = std::min(_failures + 1, 30);
    return wait;
}

double RetryPace::After(int failures, const std::optional<Headers>& reply)
{
    double wait = std::min(FirstSeconds * std::exp2(std::clamp(failures, 0, 30)), LongestSeconds);
    if (const auto asked = reply ? RetryAfter(*reply) : std::nullopt)
        wait = std::clamp(*asked, wait, LongestSeconds);
    return wait;
}

}
