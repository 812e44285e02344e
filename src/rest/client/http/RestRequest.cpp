/*
 * Turns an operation's CallParameters into the finished HTTP request that a call sends and
 * re-sends. The constructor fills and encodes the path, appends the query, then picks one body and
 * its Content-Type. WithHeader changes a copy, which keeps the origin number of the request it
 * came from. The hold counts are shared by the whole process, and Held reads them into a
 * RequestCare.
 */
#include "rest/client/http/RestRequest.h"

#include "host/values/Format.h"
#include "rest/client/calls/ApiException.h"

#include <QUrl>
#include <QUuid>

#include <atomic>

namespace Quorvane::Veltaro::Api {
namespace {

// Incremented before use, so the first request gets 1. Atomic, so requests made on several threads
// still get different numbers.
std::atomic<quint64> nextOrigin = 0;

QByteArray FillPath(const QString& resource, const TextPairs& values)
{
    QByteArray path = resource.toUtf8();
    for (const auto& [name, value] : values) {
        // Encoding does not help here: servers and Qt read "%2E" as a dot.
        if (value == "." || value == "..")
            throw ApiException(400, Format("The path parameter '{0}' must not be '{1}'", name, value));
        // For "{name}", the value "a/b" goes in as "a%2Fb" and stays one path segment. Braces are
        // encoded too, so a value filled in earlier is not taken for a later placeholder.
        path.replace('{' + name.toUtf8() + '}', QUrl::toPercentEncoding(value));
    }
    return path;
}

QByteArray EncodePairs(const TextPairs& pairs)
{
    QByteArrayList encoded;
    for (const auto& [name, value] : pairs)
        encoded += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    return encoded.join('&');
}

QByteArray Quoted(const QString& name)
{
    // A raw quote or line break would end the quoted string or the header line early. The name a"b
    // becomes "a%22b".
    return '"' + name.toUtf8().replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A") + '"';
}

QByteArray EncodeMultipart(const CallParameters& parameters, const QByteArray& boundary)
{
    const QByteArray start = "--" + boundary + "\r\nContent-Disposition: form-data; name=";
    QByteArray body;
    for (const auto& [name, value] : parameters.formParams)
        body += start + Quoted(name) + "\r\n\r\n" + value.toUtf8() + "\r\n";
    for (const FileParameter& file : parameters.fileParams) {
        body += start + Quoted(file.name) + "; filename=" + Quoted(file.fileName)
            + "\r\nContent-Type: application/octet-stream\r\n\r\n" + file.bytes + "\r\n";
    }
    return body + "--" + boundary + "--\r\n";
}

}

RestRequest::RestRequest(const QString& baseUrl, const CallParameters& parameters)
    : _resource(parameters.path)
    , _http{parameters.method, baseUrl.toUtf8() + FillPath(parameters.path, parameters.pathParams),
          parameters.headerParams}
    , _login(parameters.login)
    , _takesLateReply(parameters.takesLateReply || parameters.care.takesLateReply)
    , _care(parameters.care)
    , _origin(++nextOrigin)
{
    if (!parameters.queryParams.empty())
        _http.url += '?' + EncodePairs(parameters.queryParams);

    // The first match wins: beside a postBody, form and file parameters are not sent. An empty
    // text still counts as a body, because the variant holds it.
    if (const auto* text = std::get_if<QString>(&parameters.postBody)) {
        _http.body = text->toUtf8();
        _http.headers["Content-Type"] = "application/json";
    } else if (const auto* bytes = std::get_if<QByteArray>(&parameters.postBody)) {
        _http.body = *bytes;
        _http.headers["Content-Type"] = parameters.contentType.value_or("application/octet-stream");
    } else if (!parameters.formParams.empty() || !parameters.fileParams.empty()) {
        // 32 hex digits, new for each request. The body and the header must carry the same ones,
        // or the server cannot find the parts.
        const QByteArray boundary = QUuid::createUuid().toByteArray(QUuid::Id128);
        _http.body = EncodeMultipart(parameters, boundary);
        _http.headers["Content-Type"] = "multipart/form-data; boundary=" + boundary;
    }
}

HoldCount& RequestCare::OwnFailureHolds()
{
    static HoldCount holds;
    return holds;
}

HoldCount& RequestCare::UnseenHolds()
{
    static HoldCount holds;
    return holds;
}

HoldCount& RequestCare::LateReplyHolds()
{
    static HoldCount holds;
    return holds;
}

RequestCare RequestCare::Held()
{
    // A snapshot: a hold released later does not change it.
    return {.handlesOwnFailure = OwnFailureHolds().IsHeld(),
        .isUnseen = UnseenHolds().IsHeld(),
        .takesLateReply = LateReplyHolds().IsHeld()};
}

std::shared_ptr<const RestRequest> RestRequest::WithHeader(
    const QString& name, const std::optional<QString>& value) const
{
    // Others may hold this object, so only the copy changes. No value removes the header, while an
    // empty text sets it to empty.
    auto copy = std::make_shared<RestRequest>(*this);
    if (value)
        copy->_http.headers[name] = *value;
    else
        copy->_http.headers.erase(name);
    return copy;
}

}
