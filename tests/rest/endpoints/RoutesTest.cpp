/*
 * Turns the test server's last request into short strings, compares them with a test's literals,
 * and supplies the picture streams that upload tests send.
 */
#include "rest/endpoints/RoutesTest.h"

namespace Quorvane::Veltaro::Api {
namespace {

// The explicit length keeps the embedded zero byte and what follows it.
const QByteArray Picture("\x89PNG\r\n\0\xff", 8);

QString KindOfBody(const Server::Request& request)
{
    if (!request.form.isEmpty())
        return "form " + request.form.keys().join(' ');
    if (request.Header("Content-Type") == "application/json")
        return "json " + request.body.left(1);
    return request.body.isEmpty() && request.Header("Content-Type").isEmpty() ? "none" : "unknown";
}

}

Stream RoutesTest::Upload()
{
    // A list never moves its elements, so streams handed out earlier stay valid.
    QBuffer& upload = _uploads.emplace_back();
    upload.setData(Picture);
    upload.open(QIODevice::ReadOnly);
    return &upload;
}

void RoutesTest::ExpectRequest(int status, const char* line, const char* body, const char* accept)
{
    SCOPED_TRACE(line);
    const auto request = LastRequest();
    EXPECT_EQ(status, 200);
    EXPECT_EQ(QString(request.method + ' ' + request.target), line);
    EXPECT_EQ(request.Header("Accept"), accept);
    EXPECT_EQ(KindOfBody(request), body);
    for (const Server::FormPart& part : request.form)
        EXPECT_TRUE(part.fileName.isEmpty() || part.content == Picture);
}

}
