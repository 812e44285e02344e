#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>

namespace Quorvane::Veltaro::Api {

enum class Method { Get, Post, Put, Delete, Patch };

struct IgnoringCase {
    bool operator()(const QString& a, const QString& b) const { return a.compare(b, Qt::CaseInsensitive) < 0; }
};

/// One value a name; names match whatever their case.
using Headers = std::map<QString, QString, IgnoringCase>;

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

    /// Delivered by OutcomeOf, and carrying what was asked for: neither informational nor "not modified".
    bool IsSuccess() const;
};

using ResponseCallback = std::function<void(const RestResponse&)>;

QByteArray MethodName(Method method);
/// "NotFound" for 404. A code without a name gives its number.
QString StatusName(int statusCode);

}
