#pragma once

#include "rest/client/Outcome.h"
#include "rest/client/http/Headers.h"

#include <QByteArray>

#include <functional>

namespace Quorvane::Veltaro::Api {

enum class Method { Get, Post, Put, Delete, Patch };

struct HttpRequest {
    Method method = Method::Get;
    /// Complete and percent-encoded.
    QByteArray url;
    Headers headers;
    QByteArray body;
};

struct RestResponse {
    /// 0 when no whole reply came: no connection, a refused certificate, a time-out or a cut body.
    int statusCode = 0;
    /// The values of a repeated name are joined by ", ".
    Headers headers;
    QByteArray body;
    QString errorMessage;
    /// Filled in by the client once the reply is in.
    ReplyOutcome outcome;
};

using ResponseCallback = std::function<void(const RestResponse&)>;

QByteArray MethodName(Method method);
/// "NotFound" for 404. A code without a name gives its number.
QString StatusName(int statusCode);

}
