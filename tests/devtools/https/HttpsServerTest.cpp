/*
 * Runs a local HTTPS server with a client that trusts its authority, and checks what the server
 * answers, logs and spoils on request. An injected fault can be narrowed by route, body, number of
 * times or chance, and can strike before or after the handler has run. The handler counts its
 * calls, which tells a request that was refused from one that was handled and then lost. Status 0
 * from the client means that no answer arrived.
 */
#include "devtools/https/HttpsServer.h"

#include "host/core/Exception.h"
#include "support/https/PlainClient.h"

#include <QSslSocket>

#include <future>

namespace Quorvane::Veltaro::Server {
namespace {

using namespace testing;

class HttpsServerTest : public Test {
protected:
    Handler Echo()
    {
        return [this](const Request& request) {
            ++handled;
            return Reply{201, request.body};
        };
    }

    std::vector<int> Statuses(const QString& path, int count)
    {
        std::vector<int> statuses;
        while (count-- > 0)
            statuses.push_back(client.Send("GET", path).status);
        return statuses;
    }

    // The order of these members matters: the server needs the authority's certificate, and the
    // client needs the server's address. Members are destroyed in reverse, so the counter outlives
    // the server whose handler adds to it.
    std::atomic<int> handled = 0;
    Certificate authority = Certificate::Authority();
    HttpsServer server{authority.Issue(), Echo()};
    PlainClient client{server.Url(), authority.pem};
};

TEST_F(HttpsServerTest, AnswersAndLogsRequests)
{
    client.SetHeader("X-Mark", "7");
    // The query is split before it is decoded, so %26 becomes part of the value instead of
    // starting another parameter.
    EXPECT_EQ(client.Send("POST", "/a%20b?c=d%26e", "{}").body, "{}");
    EXPECT_EQ(client.Send("PUT", "/without-body").status, 201);

    const auto requests = server.Requests("POST");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].Line(), "POST /a b");
    EXPECT_EQ(requests[0].query.value("c"), "d&e");
    EXPECT_EQ(requests[0].Header("x-MARK"), "7");
    EXPECT_EQ(requests[0].status, 201);
}

TEST_F(HttpsServerTest, EachBadCertificateHasExactlyItsFlaw)
{
    const std::pair<Certificate, QSslError::SslError> cases[]{
        {Certificate::SelfSigned(), QSslError::SelfSignedCertificate},
        {authority.Issue({.expired = true}), QSslError::CertificateExpired},
        {authority.Issue({.hosts = "DNS:other.example"}), QSslError::HostNameMismatch},
    };
    for (const auto& [certificate, flaw] : cases) {
        const HttpsServer bad(certificate, Echo());
        // Exactly one error may be reported, so an expired certificate, for instance, must still
        // have the right host and a trusted issuer.
        EXPECT_THAT(client.Send("GET", bad.Url()).sslErrors, ElementsAre(flaw));
    }
}

TEST_F(HttpsServerTest, FaultsStrikeTheirRouteAsOftenAsAsked)
{
    server.Inject(Fault::Fail(503).On("GET /a").Times(2));
    EXPECT_THAT(Statuses("/b", 1), ElementsAre(201));
    EXPECT_THAT(Statuses("/a", 3), ElementsAre(503, 503, 201));
    // Only /b and the third /a reached the handler; the two failures were answered without it.
    EXPECT_EQ(handled, 2);

    const auto byChance = [this] {
        // Injecting the fault anew starts its chance from the seed again, so both rounds must fail
        // at the same places.
        server.ClearFaults();
        server.Inject(Fault::Fail(500).ByChance(0.5, 1));
        return Statuses("/", 12);
    };
    const auto first = byChance();
    EXPECT_THAT(first, AllOf(Contains(500), Contains(201)));
    EXPECT_EQ(byChance(), first);
}

TEST_F(HttpsServerTest, AFaultCanPickARequestByItsBodyAndNameHeaders)
{
    server.Inject(Fault::Fail(429).Carrying(R"("stepId":\s*7\b)").WithHeader("Retry-After", "12"));
    // The word boundary in the pattern keeps step 71 from passing for step 7.
    EXPECT_EQ(client.Send("POST", "/", R"({"stepId": 71})").status, 201);
    const PlainClient::Result refused = client.Send("POST", "/", R"({"stepId": 7})");
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(refused.headers.value("retry-after"), "12");
}

TEST_F(HttpsServerTest, DropsBeforeOrAfterHandling)
{
    server.Inject(Fault::Drop().On("/before"));
    server.Inject(Fault::Drop().AfterHandling());
    EXPECT_EQ(client.Send("POST", "/before").status, 0);
    EXPECT_EQ(handled, 0);
    EXPECT_EQ(client.Send("POST", "/after").status, 0);
    // More than one call is allowed here, as the request may reach the handler again.
    EXPECT_GT(handled, 0);
}

TEST_F(HttpsServerTest, HoldsARequestUntilFaultsAreCleared)
{
    server.Inject(Fault::Hold());
    // Send blocks until the fault is cleared, so another thread has to do that. It waits for the
    // request to appear in the log, which happens while the request is still held.
    const auto release = std::async([this] {
        while (server.Requests().empty())
            std::this_thread::yield();
        EXPECT_EQ(handled, 0);
        server.ClearFaults();
    });
    EXPECT_EQ(client.Send("GET", "/").status, 201);
}

TEST_F(HttpsServerTest, GoesAwayAndComesBackOnItsPort)
{
    // The port is still taken by the running server.
    EXPECT_THROW(HttpsServer(authority.Issue(), Echo(), server.Port()), IOException);
    // An open connection without a request must not keep the server from leaving its port and
    // taking it again. This socket does not know the authority, so it skips verification.
    QSslSocket idle;
    idle.setPeerVerifyMode(QSslSocket::VerifyNone);
    idle.connectToHostEncrypted("127.0.0.1", static_cast<quint16>(server.Port()));
    ASSERT_TRUE(idle.waitForEncrypted());

    server.GoAway();
    EXPECT_EQ(client.Send("GET", "/").status, 0);
    server.ComeBack();
    EXPECT_EQ(client.Send("GET", "/").status, 201);
}

}
}
