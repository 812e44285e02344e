/*
 * Sends one HTTPS request at a time and blocks in a local event loop until it has finished, then
 * copies what came back into a plain value. The constructor fixes the one authority to trust, and
 * headers set earlier go along with each request.
 */
#include "support/https/PlainClient.h"

#include <QEventLoop>
#include <QNetworkProxy>
#include <QNetworkReply>

namespace Quorvane::Veltaro::Server {

PlainClient::PlainClient(const QString& baseUrl, const QByteArray& authorityPem)
    : _baseUrl(baseUrl)
{
    _tls.setCaCertificates({QSslCertificate(authorityPem)});
    _network.setProxy(QNetworkProxy::NoProxy);
}

PlainClient::Result PlainClient::Send(
    const QByteArray& method, const QString& target, const QByteArray& body, const QByteArray& contentType)
{
    QNetworkRequest request(_baseUrl.resolved(target));
    request.setSslConfiguration(_tls);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    for (const auto& [name, value] : _headers.asKeyValueRange())
        request.setRawHeader(name, value);

    Result result;
    QEventLoop loop;
    const std::unique_ptr<QNetworkReply> reply(_network.sendCustomRequest(request, method, body));
    // The errors are noted but not ignored, so Qt still ends the connection and the result keeps a
    // status of 0.
    QObject::connect(reply.get(), &QNetworkReply::sslErrors, &loop, [&](const QList<QSslError>& errors) {
        for (const QSslError& error : errors)
            result.sslErrors += error.error();
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();

    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.body = reply->readAll();
    // Header names have no fixed case, so they are lowered here and a test can look them up by one
    // spelling.
    for (const auto& [name, value] : reply->rawHeaderPairs())
        result.headers[name.toLower()] = value;
    return result;
}

}
