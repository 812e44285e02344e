#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <functional>

namespace Quorvane::Veltaro::Server {

/// A field or file of a multipart form.
struct FormPart {
    QString fileName;
    QString contentType;
    QByteArray content;
};

/// A request as it arrived.
struct Request {
    QString method;
    /// Decoded, without the query.
    QString path;
    /// Path and query as they were sent.
    QString target;
    QMultiMap<QString, QString> query;
    /// The names are in lower case.
    QMultiMap<QString, QString> headers;
    /// Empty for a multipart form.
    QByteArray body;
    QMap<QString, FormPart> form;

    /// Empty when there is no such header.
    QString Header(const QString& name) const { return headers.value(name.toLower()); }
    /// Such as "GET /api/v1/Version".
    QString Line() const { return method + ' ' + path; }
};

struct Reply {
    /// 0 closes the connection without an answer.
    int status = 200;
    QByteArray body;
    QString contentType = "application/json";
    std::vector<std::pair<QString, QString>> headers;
    /// With status 0: the connection is reset rather than closed.
    bool resets = false;
};

/// Called on the server's threads, for several requests at once.
using Handler = std::function<Reply(const Request&)>;

}
