#include "rest/client/http/Http.h"

#include "host/core/Enum.h"

namespace Quorvane::Veltaro::Api {
namespace {

// clang-format off
VELTARO_ENUM(StatusCode,
    Continue = 100, SwitchingProtocols,
    OK = 200, Created, Accepted, NonAuthoritativeInformation, NoContent, ResetContent, PartialContent,
    MultipleChoices = 300, MovedPermanently, Found, SeeOther, NotModified, UseProxy, Unused, TemporaryRedirect,
    BadRequest = 400, Unauthorized, PaymentRequired, Forbidden, NotFound, MethodNotAllowed, NotAcceptable,
    ProxyAuthenticationRequired, RequestTimeout, Conflict, Gone, LengthRequired, PreconditionFailed,
    RequestEntityTooLarge, RequestUriTooLong, UnsupportedMediaType, RequestedRangeNotSatisfiable, ExpectationFailed,
    UpgradeRequired = 426,
    InternalServerError = 500, NotImplemented, BadGateway, ServiceUnavailable, GatewayTimeout, HttpVersionNotSupported)
// clang-format on

}

QByteArray MethodName(Method method)
{
    constexpr const char* names[] = {"GET", "POST", "PUT", "DELETE", "PATCH"};
    return names[static_cast<int>(method)];
}

QString StatusName(int statusCode)
{
    return EnumName(static_cast<StatusCode>(statusCode));
}

}
