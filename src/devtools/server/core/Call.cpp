#include "devtools/server/core/Call.h"

#include "devtools/server/core/BodyShape.h"
#include "devtools/server/core/Refusal.h"

#include <nlohmann/json.hpp>

namespace Quorvane::Veltaro::Server {

Session& Call::UserSession(int id) const
{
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

Reply Call::Ok(const Json& body) const
{
    return {.body = JsonText(Localized(body, caller.account ? User().language : QString()))};
}

}
