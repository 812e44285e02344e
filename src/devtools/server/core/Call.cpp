/*
 * Gives a route what it needs from its request: the user's session, a checked body, the two-factor
 * check and a localized reply. Failed checks are thrown as a Refusal, so a route can use the
 * results directly. UserSession and RequireCode follow the caller's pointers, which are null on
 * open routes.
 */
#include "devtools/server/core/Call.h"

#include "devtools/server/core/BodyShape.h"
#include "devtools/server/core/Refusal.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Quorvane::Veltaro::Server {

Session& Call::UserSession(int id) const
{
    // Only the user's own sessions are searched, so another account's session id gives the same
    // 404 as an unknown one.
    const auto found = std::ranges::find(User().sessions, id, &Session::id);
    if (found == User().sessions.end())
        throw Refusal::NotFound("session");
    return *found;
}

Json Call::Body(const char* shape) const
{
    return Body(Json::parse(shape));
}

Json Call::Body(const Json& shape) const
{
    if (!request.Header("Content-Type").startsWith("application/json"))
        throw Refusal(415, "UnsupportedMediaType", "The body must be sent as application/json.");
    // Text that is no JSON becomes a discarded value, which fits no shape and is refused by
    // CheckShape with a 400.
    Json body = ParseJson(request.body);
    CheckShape(body, shape);
    return body;
}

void Call::RequireCode() const
{
    const QDateTime& until = caller.login->trustedUntil;
    if (!until.isValid() || until < QDateTime::currentDateTimeUtc())
        throw Refusal(403, "TwoFactorRequired", "Please confirm this with a code first.");
}

QStringList Call::Languages() const
{
    // Such as "de-DE, en;q=0.5, *". A weight of 0 refuses a language, and "*" names none in particular.
    std::vector<std::pair<double, QString>> ranges;
    for (const QString& item : request.Header("Accept-Language").split(',', Qt::SkipEmptyParts)) {
        const QStringList parts = item.split(';');
        const QString range = parts.front().trimmed();
        double weight = 1;
        for (const QString& parameter : parts.sliced(1)) {
            if (parameter.trimmed().startsWith("q="))
                weight = parameter.trimmed().sliced(2).toDouble();
        }
        if (!range.isEmpty() && range != "*" && weight > 0)
            ranges.emplace_back(weight, range);
    }
    // Stable, so equal weights keep the header's order: "de, en;q=0.5, fr" gives de, fr, en.
    std::ranges::stable_sort(ranges, std::ranges::greater(), &std::pair<double, QString>::first);
    QStringList languages;
    for (const auto& [weight, range] : ranges)
        languages += range;
    if (caller.account)
        languages += User().language;
    return languages;
}

Reply Call::Ok(const Json& body) const
{
    return {.body = JsonText(Localized(body, Languages()))};
}

}
