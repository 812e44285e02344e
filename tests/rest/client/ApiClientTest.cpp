#include "foundation/events/BaseObserver.h"
#include "host/files/DataFolder.h"
#include "host/files/Files.h"
#include "host/localization/Localization.h"
#include "rest/client/ApiEvents.h"
#include "rest/client/RemoteCertificateValidator.h"
#include "rest/client/SampleApi.h"
#include "rest/client/http/NetworkTransport.h"
#include "support/rest/ApiTest.h"

#include <atomic>

namespace Quorvane::Veltaro::Api {
namespace {

using Server::Certificate;
using Server::Fault;
using testing::Contains;

class Listener : public BaseObserver<Listener, ApiEvents> {
public:
    void Initialize() override
    {
        ListenToAllEvents<ApiEvents>([this](const BaseArgs<ApiEvents>& args) {
            events += EnumName(args.EventId());
            if (const auto* request = dynamic_cast<const ApiRequestArgs*>(&args); request && onRequest)
                onRequest(*request);
            if (const auto* response = dynamic_cast<const ApiResponseArgs*>(&args))
                last = *response;
        });
    }

    QStringList events;
    std::function<void(const ApiRequestArgs&)> onRequest;
    ApiResponseArgs last;
};

class ApiClientTest : public ApiTest {
protected:
    /// The events of one call, with its callback among them.
    QString Call()
    {
        Send();
        return Outcome();
    }

    void Send()
    {
        client.CallApiAsync({.path = "/thing", .headerParams = Configuration::Default()->DefaultHeader()},
            [this](const RestResponse& response) { listener.events += Format("callback{0}", response.statusCode); });
    }

    QString Outcome()
    {
        EXPECT_TRUE(Await([this] { return listener.events.join("").contains("callback"); }));
        return std::exchange(listener.events, {}).join(' ');
    }

    Listener& listener = Listener::Instance();
    ApiClient& client = Configuration::Default()->ApiClient();
};

TEST_F(ApiClientTest, EachStatusTakesTheRoadOfItsClass)
{
    const QString success = "RequestSent callback{0} SuccessResponseReceived";
    const QString failure = "RequestSent FailResponseReceived callback{0}";
    const QByteArray errors = R"({"errors":[{"errorCode":"InvalidRequest"}]})";
    const QByteArray page = "<html><body>Please sign in to the network</body></html>";
    const struct {
        List<int> statuses;
        QByteArray body;
        QString events;
        size_t sends;
        bool offersRetry;
    } classes[] = {
        {{200, 201, 204, 206, 304}, {}, success, 1, false},
        {{400, 404, 407, 409, 410, 413, 417, 418, 422, 426, 428, 430, 499}, errors, failure, 1, false},
        {{401}, {}, "RequestSent UnauthorizedRequest FailResponseReceived callback{0}", 1, false},
        // Passing faults, and whatever else a backend should not say, are never sent again at once.
        {{207, 299, 408, 429, 500, 501, 502, 503, 504, 505, 506, 520, 524}, errors, failure, 1, true},
        // What is not the backend's own word refuses nothing: a redirect, a page, an empty body.
        {{300, 302, 307, 308}, errors, failure, 1, true},
        {{400, 403, 404, 409, 422}, page, failure, 1, true},
        {{400, 403, 404}, {}, failure, 1, true},
    };
    for (const auto& [statuses, body, events, sends, offersRetry] : classes) {
        for (const int status : statuses) {
            server.ClearRequests();
            SetReply({.status = status, .body = body, .headers = {{"Location", "/elsewhere"}}});
            EXPECT_EQ(Call(), Format(events, status));
            EXPECT_EQ(server.Requests().size(), sends) << status;
            EXPECT_EQ(bool(listener.last.Callback()), offersRetry) << status;
        }
    }
}

/// A page in a delivery's place delivers nothing, nor does a body that is not JSON where JSON was asked for: each is a
/// passing fault for the caller and for every listener, and offers to try again.
TEST_F(ApiClientTest, OnlyTheBackendsOwnBodyDelivers)
{
    const QByteArray page = "<!DOCTYPE html><html><body>Please sign in to the network</body></html>";
    const struct {
        QByteArray body;
        QString type;
        QString accept;
        bool isDelivered;
    } bodies[] = {
        {page, "text/html; charset=utf-8", "*/*", false},
        {page, "application/json", "application/json", false},
        {"OK", "text/plain", "application/json", false},
        {{}, "application/json", "application/json", true},
        {R"({"id": 1})", "application/json", "application/json", true},
        {"key,en\nhello,Hello", "text/csv", "text/csv", true},
    };
    for (const auto& [body, type, accept, isDelivered] : bodies) {
        SetReply({.status = 200, .body = body, .contentType = type});
        client.CallApiAsync(
            {.path = "/thing", .headerParams = {{"Accept", accept}}}, [this](const RestResponse& response) {
                listener.events +=
                    Format("callback{0}", response.outcome.Is(Outcome::Delivered) ? "Delivered" : "Fault");
            });
        EXPECT_EQ(Outcome(),
            isDelivered ? "RequestSent callbackDelivered SuccessResponseReceived"
                        : "RequestSent FailResponseReceived callbackFault")
            << body.toStdString();
        EXPECT_EQ(bool(listener.last.Callback()), !isDelivered) << body.toStdString();
    }
}

TEST_F(ApiClientTest, ATransportMadeReadyAheadSendsAsBeforeAlsoAfterAReset)
{
    NetworkTransport& transport = *NetworkTransport::Instance();
    SetReply({.status = 200});
    for (int round = 0; round < 2; ++round) {
        transport.WarmUp();
        transport.WarmUp();
        EXPECT_EQ(Call(), "RequestSent callback200 SuccessResponseReceived");
        transport.Reset();
        transport.TrustAuthority(authority.pem);
    }
}

TEST_F(ApiClientTest, ARequestAsksForTheParticipantsLanguageOrForNoneInParticular)
{
    SetReply({.status = 200});
    Localization::SetCurrentLanguageCode("de-DE");
    Call();
    EXPECT_EQ(LastRequest().Header("Accept-Language"), "de-DE");

    Configuration::Default()->SetAcceptLanguage({});
    Call();
    EXPECT_EQ(LastRequest().Header("Accept-Language"), "*");

    client.CallApiAsync({.path = "/thing", .headerParams = {{"accept-language", "fr-FR"}}}, {});
    EXPECT_TRUE(Await([this] { return server.Requests().size() == 3; }));
    EXPECT_EQ(LastRequest().Header("Accept-Language"), "fr-FR");
}

TEST_F(ApiClientTest, AManualRetrySendsTheSameRequestAsItWasMade)
{
    Configuration::Default()->AddDefaultHeader("Authorization", "old");
    Configuration::Default()->SetLogin(7);
    server.Inject(Fault::Fail(500).Times(1));
    Call();
    EXPECT_TRUE(TakeLog(LogType::Error).back().endsWith("Request failed: 500 - InternalServerError"));

    Configuration::Default()->AddDefaultHeader("Authorization", "new");
    Configuration::Default()->SetLogin(8);
    client.RetryAsync(listener.last.Request(), listener.last.Callback());
    EXPECT_TRUE(Outcome().endsWith("callback200 SuccessResponseReceived"));
    EXPECT_EQ(server.Requests().size(), 2);
    EXPECT_EQ(LastRequest().Header("Authorization"), "old");
    EXPECT_EQ(listener.last.Request()->Login(), 7) << "A request keeps the login that it was made under.";
    Configuration::Default()->SetLogin(0);
}

TEST_F(ApiClientTest, NoWholeReplyIsStatusZero)
{
    // In this order whatever the network thread's timing: the last response that a listener saw is the failure's.
    const auto expectRefusal = [this] {
        EXPECT_EQ(Call(), "RequestSent ConnectionRefused FailResponseReceived callback0");
    };
    SetReply({.body = "{}", .headers = {{"Transfer-Encoding", "chunked"}, {"Connection", "close"}}});
    Configuration::Default()->SetTimeout(1000);
    expectRefusal();

    server.Inject(Fault::Hold());
    Configuration::Default()->SetTimeout(100);
    expectRefusal();

    server.GoAway();
    expectRefusal();
    EXPECT_TRUE(listener.last.Callback()) << "A reply that never came may be asked for again.";
}

/// A reset connection is a passing fault of that one try, which the caller hears of: nothing below it sends the request
/// again, on a new connection or on one kept open, nor for several requests at once.
TEST_F(ApiClientTest, AConnectionThatIsResetCostsOneConnectionForEachTry)
{
    const struct {
        const char* name;
        Method method;
        bool isKeptOpen;
        int requests;
        /// As its handshake begins, before any request, in an outage where that was so already; else once the
        /// request has come, right after the server answered.
        bool isBeforeHandshake = false;
    } cases[] = {
        {"a GET", Method::Get, false, 1},
        {"a POST", Method::Post, false, 1},
        {"a POST on a connection kept open", Method::Post, true, 1},
        {"three GETs at once", Method::Get, false, 3},
        {"a GET before the handshake", Method::Get, false, 1, true},
        {"a POST before the handshake", Method::Post, false, 1, true},
        {"three GETs before the handshake", Method::Get, false, 3, true},
    };
    for (const auto& [name, method, isKeptOpen, requests, isBeforeHandshake] : cases) {
        SCOPED_TRACE(name);
        // The server has just answered, on a connection that is then cut unless it is kept open; or the last try
        // met a reset already.
        if (isBeforeHandshake)
            server.ResetHandshakes(true);
        Call();
        if (!isKeptOpen) {
            server.GoAway();
            server.ComeBack();
        }
        server.ClearRequests();
        const int connections = server.Connections();
        if (!isBeforeHandshake)
            server.Inject(Fault::Reset());
        int failures = 0;
        CallParameters call{.path = "/thing", .method = method};
        if (method != Method::Get)
            call.postBody = QString("{}");
        for (int each = 0; each < requests; ++each)
            client.CallApiAsync(call, [&](const RestResponse& response) { failures += response.statusCode == 0; });
        ASSERT_TRUE(Await([&] { return failures == requests; }));
        EXPECT_EQ(server.Requests().size(), isBeforeHandshake ? 0 : requests);
        const int begun = server.Connections() - connections;
        if (requests > 1 && !isBeforeHandshake) {
            // Of requests at once to a server that answers, Qt now and then begins a connection for one that another
            // connection has taken meanwhile, and sends nothing on it.
            EXPECT_THAT(begun, testing::AllOf(testing::Ge(requests), testing::Le(requests + 1)));
        } else {
            EXPECT_EQ(begun, isKeptOpen ? 0 : requests);
        }
        server.ClearFaults();
        server.ResetHandshakes(false);
        listener.events.clear();
    }
}

/// After a connection that failed, one request goes at a time until the server answers again, and then all at once;
/// one that waits meanwhile hears of no reply at its time-out and is never sent.
TEST_F(ApiClientTest, AServerWhoseConnectionFailedGetsOneRequestAtATimeUntilItAnswers)
{
    server.GoAway();
    server.ComeBack();
    server.ResetHandshakes(true);
    Call();
    server.ResetHandshakes(false);
    server.Inject(Fault::Hold());
    int replies = 0;
    for (int each = 0; each < 3; ++each)
        client.CallApiAsync({.path = "/thing"}, [&](const RestResponse& response) { replies += response.statusCode; });
    ASSERT_TRUE(Await([&] { return server.Requests().size() == 1; }));
    EXPECT_FALSE(Await([&] { return server.Requests().size() > 1; }, 0.3));
    server.ClearFaults();
    ASSERT_TRUE(Await([&] { return replies == 3 * 200; }));
    EXPECT_EQ(server.Requests().size(), 3);

    // Answering, it gets them all at once.
    server.ClearRequests();
    server.Inject(Fault::Hold());
    for (int each = 0; each < 3; ++each)
        client.CallApiAsync({.path = "/thing"}, [](const RestResponse&) {});
    EXPECT_TRUE(Await([&] { return server.Requests().size() == 3; }));
    server.ClearFaults();

    // Failing again, with a short time-out: what waits behind the one that is sent is never sent.
    server.GoAway();
    server.ComeBack();
    server.ResetHandshakes(true);
    Call();
    server.ResetHandshakes(false);
    server.ClearRequests();
    server.Inject(Fault::Hold());
    Configuration::Default()->SetTimeout(500);
    int failures = 0;
    for (int each = 0; each < 3; ++each)
        client.CallApiAsync(
            {.path = "/thing"}, [&](const RestResponse& response) { failures += response.statusCode == 0; });
    ASSERT_TRUE(Await([&] { return failures == 3; }));
    EXPECT_EQ(server.Requests().size(), 1);
    server.ClearFaults();
}

/// A request whose time-out comes while it waits behind another is never sent, nor probed for: its caller hears of the
/// time-out, and the server sees one request and one connection.
TEST_F(ApiClientTest, ARequestWhoseTimeOutComesWhileItWaitsCostsNothing)
{
    const struct {
        const char* name;
        /// Its last connection failed after its handshake, so the next goes unprobed; else before, so it is probed.
        bool isPastHandshake;
        /// Of the first: its probe's, and Qt's.
        int connections;
    } cases[] = {{"unprobed", true, 1}, {"probed", false, 2}};
    for (const auto& [name, isPastHandshake, expected] : cases) {
        SCOPED_TRACE(name);
        server.GoAway();
        server.ComeBack();
        server.ResetHandshakes(!isPastHandshake);
        if (isPastHandshake)
            server.Inject(Fault::Reset().Times(1));
        Call();
        server.ResetHandshakes(false);
        server.ClearRequests();
        // Taken and never answered.
        server.Inject(Fault::Hold());
        const int connections = server.Connections();
        // The transport calls back on its own thread.
        std::atomic<int> failures = 0;
        for (int each = 0; each < 2; ++each) {
            NetworkTransport::Instance()->Send(
                {.url = (server.Url() + "/thing").toUtf8()}, std::chrono::milliseconds(1000),
                [&](const RestResponse& response) { failures += response.statusCode == 0; },
                [](const RestResponse&) {});
        }
        ASSERT_TRUE(Await([&] { return failures == 2; }));
        EXPECT_FALSE(Await([&] { return server.Connections() - connections > expected; }, 0.5));
        EXPECT_EQ(server.Requests().size(), 1);
        server.ClearFaults();
    }
}

TEST_F(ApiClientTest, OnlyARequestThatTakesALateReplyGetsOneThatDeliversOrSaysTheBackendHasItAfterItsTimeOut)
{
    Configuration::Default()->SetTimeout(500);
    const QByteArray alreadyThere = R"({"errors":[{"errorCode":"EntryAlreadyExists"}]})";
    const struct {
        int status;
        QByteArray body;
        bool takesLateReply;
        QString late;
    } cases[] = {
        {200, {}, true, "callback200 SuccessResponseReceived"},
        {200, {}, false, ""},
        // From an earlier send whose reply was lost: the backend's word that it has what was sent.
        {409, alreadyThere, true, "FailResponseReceived callback409"},
        {409, R"({"errors":[{"errorCode":"ValidationError"}]})", true, ""},
        {409, "<html>EntryAlreadyExists</html>", true, ""},
        {503, {}, true, ""},
    };
    for (const auto& [status, body, takesLateReply, late] : cases) {
        SCOPED_TRACE(Format("{0} {1} {2}", status, body, takesLateReply).toStdString());
        SetReply({.status = status, .body = body});
        server.ClearRequests();
        server.Inject(Fault::Delay(std::chrono::milliseconds(1500)).Times(1));
        client.CallApiAsync({.path = "/thing", .takesLateReply = takesLateReply},
            [this](const RestResponse& response) { listener.events += Format("callback{0}", response.statusCode); });
        const QString timedOut = Outcome();
        EXPECT_THAT(timedOut.toStdString(), testing::HasSubstr("FailResponseReceived callback0"));
        EXPECT_TRUE(timedOut.contains("ConnectionRefused")
            || Await([this] { return listener.events.removeOne("ConnectionRefused"); }));
        ASSERT_TRUE(Await([&] { return server.Requests().at(0).status == status; }));
        if (!late.isEmpty()) {
            EXPECT_EQ(Outcome(), late);
        } else {
            EXPECT_FALSE(Await([this] { return !listener.events.isEmpty(); }, 1));
        }
    }
}

TEST_F(ApiClientTest, ARequestThatGot401IsHandedOverAndThenSentAgainOrFailedOnce)
{
    Configuration::Default()->AddDefaultHeader("Authorization", "old");
    std::vector<ApiClient::RenewalOutcome> outcomes;
    bool takes = false;
    client.SetUnauthorizedHandler([&](const RestRequestPtr& request, const RestResponse& refusal, auto outcome) {
        EXPECT_EQ(request->Resource(), "/thing");
        EXPECT_EQ(refusal.statusCode, 401);
        if (takes)
            outcomes.push_back(std::move(outcome));
        return takes;
    });
    server.Inject(Fault::Fail(401).Times(1));
    EXPECT_EQ(Call(), "RequestSent UnauthorizedRequest FailResponseReceived callback401");

    // Taken: nobody hears of it until the handler says how it ended.
    takes = true;
    server.Inject(Fault::Fail(401).Times(1));
    Send();
    ASSERT_TRUE(Await([&] { return outcomes.size() == 1; }));
    EXPECT_EQ(std::exchange(listener.events, {}), QStringList{"RequestSent"});
    Configuration::Default()->AddDefaultHeader("Authorization", "new");
    std::exchange(outcomes, {}).front()(std::nullopt);
    EXPECT_EQ(Outcome(), "RequestSent callback200 SuccessResponseReceived");
    EXPECT_EQ(LastRequest().Header("Authorization"), "new");

    // Sent again, a second 401 is final, and starts no renewal.
    server.Inject(Fault::Fail(401).Times(2));
    Send();
    ASSERT_TRUE(Await([&] { return outcomes.size() == 1; }));
    listener.events.clear();
    std::exchange(outcomes, {}).front()(std::nullopt);
    EXPECT_EQ(Outcome(), "RequestSent UnauthorizedRequest FailResponseReceived callback401");
    EXPECT_THAT(outcomes, testing::IsEmpty());

    // A renewal that could not reach the backend: the caller hears of that, and may try again.
    server.Inject(Fault::Fail(401).Times(1));
    Send();
    ASSERT_TRUE(Await([&] { return outcomes.size() == 1; }));
    listener.events.clear();
    std::exchange(outcomes, {}).front()(RestResponse{.statusCode = 0});
    EXPECT_EQ(Outcome(), "FailResponseReceived callback0");
    EXPECT_TRUE(listener.last.Callback());
    client.SetUnauthorizedHandler({});
}

TEST_F(ApiClientTest, AnIgnoredReplyIsDroppedUnlessTheRequestIsTakenOffTheList)
{
    std::optional<ApiRequestArgs> sent;
    listener.onRequest = [&](const ApiRequestArgs& args) {
        client.IgnoreResponse(args.Request());
        sent = args;
    };
    client.CallApiAsync({.path = "/dropped"}, [](const RestResponse&) { ADD_FAILURE(); });
    // Only this test holds on to the request once its reply has been dealt with.
    ASSERT_TRUE(Await([&] { return sent->Request().use_count() == 1; }));
    EXPECT_FALSE(client.UnignoreResponse(sent->Request()));
    EXPECT_THAT(std::exchange(listener.events, {}), testing::ElementsAre("RequestSent"));

    server.Inject(Fault::Hold());
    const auto call = SampleApi().ThingGetYield();
    ASSERT_TRUE(Await([&] { return server.Requests().size() == 2; }));
    EXPECT_TRUE(client.UnignoreResponse(sent->Request()));
    server.ClearFaults();
    EXPECT_TRUE(Finish(call)->CallSucceeded());
}

TEST_F(ApiClientTest, ARefusedServerGetsNoRequest)
{
    const std::pair<Certificate, QString> cases[] = {
        {Certificate::SelfSigned(), "self signed certificate!"},
        {authority.Issue({.expired = true}), "expired certificate!"},
        {authority.Issue({.commonName = "other.example", .hosts = "DNS:other.example"}), "untrusted domain name!"},
        {Certificate::Authority("Unknown").Issue(), "invalid certificate!"},
    };
    int popups = 0;
    RemoteCertificateValidator::Refused().Connect(this, [&](const QString&) { ++popups; });
    for (const auto& [certificate, reason] : cases) {
        Server::HttpsServer refused(certificate, [](const Server::Request&) { return Server::Reply(); });
        EXPECT_EQ(SampleApi(refused.Url()).ThingGetWithHttpInfo().StatusCode(), 0);
        EXPECT_TRUE(refused.Requests().empty());
        EXPECT_TRUE(TakeLog(LogType::Error).join("").contains("Connection refused due to " + reason))
            << reason.toStdString();
    }
    Frames();
    EXPECT_EQ(popups, 4);
}

TEST_F(ApiClientTest, TheTrustRulesNarrowOrWidenWhatIsAccepted)
{
    const QByteArray sources =
        R"({"trustedSourcesOnly":true,"trustedSources":[{"subject":"O=Clinic"},{"subject":"CN=localhost"}]})";
    const struct {
        QByteArray rules;
        bool isDevelopmentBuild;
        Certificate certificate;
        bool accepted;
    } cases[] = {
        {sources, false, authority.Issue({.organization = "Clinic"}), true},
        {sources, false, authority.Issue(), false},
        {R"({"trustMode":"AlwaysTrust"})", true, Certificate::SelfSigned(), true},
        {R"({"trustMode":"AlwaysTrust"})", false, Certificate::SelfSigned(), false},
    };
    for (const auto& [rules, isDevelopmentBuild, certificate, accepted] : cases) {
        RemoteCertificateValidator::Instance().Load(rules);
        RemoteCertificateValidator::Instance().Initialize(isDevelopmentBuild);
        Server::HttpsServer other(certificate, [](const Server::Request&) { return Server::Reply(); });
        for (int attempt = 0; attempt < 10; ++attempt)
            EXPECT_EQ(SampleApi(other.Url()).ThingGetWithHttpInfo().StatusCode(), accepted ? 200 : 0);
        other.GoAway();
        EXPECT_EQ(other.Requests().size(), accepted ? 10 : 0) << rules.toStdString();
    }
}

TEST_F(ApiClientTest, AStreamResultStaysInTheTemporaryFolder)
{
    Configuration::Default()->SetTempFolderPath(DataFolder::Path() + "/downloads");
    const auto stream = client.DeserializeStream(
        {.headers = {{"content-disposition", "attachment; filename=\"../a.txt\""}}, .body = "bytes"});
    EXPECT_EQ(stream->readAll(), "bytes");
    EXPECT_THAT(Files::List(DataFolder::Path()), testing::ElementsAre(DataFolder::Path() + "/downloads/a.txt"));
}

TEST_F(ApiClientTest, TheFacadeIsInitialisedOnce)
{
    Swagger::Shutdown();
    EXPECT_THROW(Swagger::Initialize(static_cast<ApiEnvironment>(4), 1), ArgumentException);
    EXPECT_THAT([] { Swagger::VersionApi(); },
        testing::ThrowsMessage<Exception>(testing::StrEq("Call Swagger.Initialize() before accessing VersionApi!")));

    Swagger::Initialize(ApiEnvironment::Production, 10000);
    Swagger::Initialize(ApiEnvironment::Testing, 1);
    EXPECT_EQ(Configuration::Default()->BasePath(), Swagger::ProductionBasePath);
    EXPECT_EQ(Configuration::Default()->Timeout(), 10000);
}

}
}
