#pragma once

#include "devtools/https/Message.h"

#include <QNetworkAccessManager>
#include <QSslConfiguration>
#include <QSslError>

namespace Quorvane::Veltaro::Server {

/// A blocking HTTPS client that shares no code with the app's.
class PlainClient {
public:
    struct Result {
        /// 0 when no reply came.
        int status = 0;
        QByteArray body;
        /// The names are in lower case.
        QMap<QByteArray, QByteArray> headers;
        QList<QSslError::SslError> sslErrors;
    };

    PlainClient(const QString& baseUrl, const QByteArray& authorityPem);

    /// For all later requests.
    void SetHeader(const QByteArray& name, const QByteArray& value) { _headers[name] = value; }
    /// `target` is a path, or a whole address.
    Result Send(const QByteArray& method, const QString& target, const QByteArray& body = {},
        const QByteArray& contentType = "application/json");

private:
    QUrl _baseUrl;
    QSslConfiguration _tls;
    QMap<QByteArray, QByteArray> _headers;
    QNetworkAccessManager _network;
};

}
