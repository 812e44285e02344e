#include "rest/client/SampleApi.h"
#include "rest/endpoints/paradigms/RepeatedLearningVectorApi.h"
#include "support/rest/ApiTest.h"

#include <QBuffer>

namespace Quorvane::Veltaro::Api {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

class OperationTest : public ApiTest {
protected:
    SampleApi api;
};

template <class T>
concept CanYieldTable = requires(T api)
{
    api.TableGetYield();
};
static_assert(!CanYieldTable<SampleApi>);

template <class T>
concept CanLeaveOutARequiredArgument = requires(T api)
{
    api.ThingsPatchWithHttpInfo();
}
|| requires(T api)
{
    api.UploadPutAsync();
};
static_assert(!CanLeaveOutARequiredArgument<SampleApi>);

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
template <class T>
concept HasTheOldWaysToTheHeaders = requires(const T api)
{
    api.DefaultHeader();
    api.AddDefaultHeader("a", "b");
};
static_assert(HasTheOldWaysToTheHeaders<SampleApi>);
static_assert(!HasTheOldWaysToTheHeaders<RepeatedLearningVectorApi>);
#pragma GCC diagnostic pop

TEST_F(OperationTest, AllSixVariantsDeliverTheResult)
{
    SetReply({.body = R"({"id":5})", .headers = {{"Set-Cookie", "a=1"}, {"set-cookie", "b=2"}}});
    const Thing thing(5);
    EXPECT_EQ(api.ThingGet(), thing);
    EXPECT_EQ(api.ThingGetWithHttpInfo().Headers().at("SET-COOKIE"), "a=1, b=2");
    EXPECT_EQ(Finish(api.ThingGetYield())->Data(), thing);
    EXPECT_EQ(Finish(api.ThingGetYieldWithHttpInfo([] { ADD_FAILURE(); }))->SuccessInfo()->Data(), thing);

    int delivered = 0;
    api.ThingGetAsync(Bind(this, [&](const std::optional<Thing>& data) { delivered += data == thing; }));
    api.ThingGetAsyncWithHttpInfo(
        [&](const ApiResponse<Thing>& response) { delivered += response.StatusCode() == 200; });
    EXPECT_TRUE(Await([&] { return delivered == 2; }));
    EXPECT_EQ(LastRequest().Header("Cookie"), "");
}

TEST_F(OperationTest, EveryReplyEndsTheWaitOnTheRightSideWithWhatItMeans)
{
    const struct {
        Server::Reply reply;
        /// The data of a success, or the error of a failure.
        bool succeeds, hasData;
        Outcome outcome;
        bool isUsable;
    } cases[] = {
        {{200, R"({"id":5})"}, true, true, Outcome::Delivered, true},
        {{204}, true, false, Outcome::PassingFault, false},
        {{304}, false, false, Outcome::Delivered, true},
        {{409, R"({"errors":[{"errorCode":"EntryAlreadyExists"}]})"}, false, true, Outcome::RefusedForGood, true},
        {{400, R"({"errors":[{"errorCode":"Unauthorized"}]})"}, false, true, Outcome::LoginRefused, true},
        {{401, R"({"errors":[]})", "application/json", {{"WWW-Authenticate", "Bearer"}}}, false, true,
            Outcome::LoginRefused, true},
        // The backend's token check speaks in its challenge, also without a body; a gateway asks for other things.
        {{401, "", "application/json", {{"WWW-Authenticate", R"(Bearer error="invalid_token")"}}}, false, false,
            Outcome::LoginRefused, true},
        {{401, "<html>secret</html>", "text/html", {{"WWW-Authenticate", R"(Basic realm="proxy")"}}}, false, false,
            Outcome::LoginRefused, false},
        {{200, "<html>secret</html>"}, false, false, Outcome::PassingFault, false},
        {{502, "<html>secret</html>"}, false, false, Outcome::PassingFault, false},
        {{404, R"({"errors":[{"errorCode":"NotFound"}]})"}, false, true, Outcome::RefusedForGood, true},
        // Something in the backend's way says nothing of the request.
        {{404, "{}"}, false, true, Outcome::PassingFault, false},
        {{403, "<html>secret</html>"}, false, false, Outcome::PassingFault, false},
        {{302, R"({"errors":[{"errorCode":"Moved"}]})"}, false, true, Outcome::PassingFault, true},
    };
    for (const auto& [reply, succeeds, hasData, outcome, isUsable] : cases) {
        SetReply(reply);
        const auto call = Finish(api.ThingGetYieldWithHttpInfo());
        ASSERT_EQ(call->CallSucceeded(), succeeds) << reply.status;
        EXPECT_EQ(succeeds ? call->SuccessInfo()->StatusCode() : call->ErrorInfo()->StatusCode(), reply.status);
        EXPECT_EQ(succeeds ? call->SuccessInfo()->Data().has_value() : call->ErrorInfo()->Data().has_value(), hasData);
        const ReplyOutcome& carried = succeeds ? call->SuccessInfo()->Outcome() : call->ErrorInfo()->Outcome();
        EXPECT_EQ(carried.Class(), outcome) << reply.body.toStdString();
        EXPECT_EQ(carried.IsUsable(), isUsable) << reply.body.toStdString();
        EXPECT_FALSE(carried.IsNoReply());
    }
    EXPECT_FALSE(TakeLog(LogType::Error).join("").contains("secret"));

    SetReply({0});
    const auto call = Finish(api.ThingGetYieldWithHttpInfo());
    EXPECT_TRUE(call->ErrorInfo()->Outcome().IsNoReply());
    EXPECT_TRUE(call->ErrorInfo()->Outcome().Is(Outcome::PassingFault));
}

TEST_F(OperationTest, ABlockingCallDecodesWhateverTheStatusAndNeverRetries)
{
    SetReply({500, R"({"errors":[]})"});
    EXPECT_EQ(api.ThingGet(), Thing());
    EXPECT_EQ(server.Requests().size(), 1);
    EXPECT_THAT([&] { api.ThingsPatch(1, "a"); },
        testing::Throws<ApiException>(testing::Property(&ApiException::ErrorCode, 500)));
}

TEST_F(OperationTest, ArgumentsArriveAsGiven)
{
    api.Configuration()->AddDefaultHeader("accept", "*/*");
    api.Configuration()->AddDefaultHeader("Authorization", "Bearer one");
    api.ThingsPatch(-4, "a/b {id}ä", Thing(2), "a b+c&d", true);
    EXPECT_EQ(LastRequest().method, "PATCH");
    EXPECT_EQ(LastRequest().target, "/things/a%2Fb%20%7Bid%7D%C3%A4/-4?filter=a%20b%2Bc%26d&all=True");
    EXPECT_EQ(LastRequest().body, R"({"id":2})");
    EXPECT_EQ(LastRequest().Header("Content-Type"), "application/json");
    EXPECT_EQ(LastRequest().Header("Accept"), "application/json");
    EXPECT_EQ(LastRequest().Header("Authorization"), "Bearer one");

    api.ThingPost("a\"b");
    EXPECT_EQ(LastRequest().body, R"("a\"b")");
    api.ThingPost();
    EXPECT_EQ(LastRequest().Header("Content-Type"), "");
    EXPECT_EQ(LastRequest().Header("Content-Length"), "0");

    api.Configuration()->AddApiKey("Authorization", "two");
    api.Configuration()->AddApiKeyPrefix("Authorization", "Key");
    SetReply({200, "a,ä"});
    EXPECT_EQ(api.TableGet(), "a,ä");
    EXPECT_EQ(LastRequest().Header("Accept"), "text/csv");
    EXPECT_EQ(LastRequest().Header("Authorization"), "Key two");
}

TEST_F(OperationTest, AnUploadArrivesByteForByte)
{
    QByteArray bytes = "\r\n--\r\n";
    for (int byte = 0; byte < 70000; ++byte)
        bytes += static_cast<char>(byte);
    QBuffer image(&bytes);
    image.open(QIODevice::ReadOnly);

    Finish(api.UploadPutYield(&image, "größer"));
    const auto form = LastRequest().form;
    EXPECT_THAT(form.keys(), testing::ElementsAre("image", "note"));
    EXPECT_TRUE(form["image"].content == bytes);
    EXPECT_EQ(form["image"].fileName, "no_file_name_provided");
    EXPECT_EQ(form["note"].content, "größer");
}

TEST_F(OperationTest, ABadArgumentSendsNothing)
{
    EXPECT_THAT([&] { api.ThingsPatchAsync(std::nullopt, std::nullopt); },
        ThrowsMessage<ApiException>(StrEq("Missing required parameter 'id' when calling SampleApi->ThingsPatch")));
    EXPECT_THAT([&] { api.UploadPutYield(nullptr); },
        ThrowsMessage<ApiException>(StrEq("Missing required parameter 'image' when calling SampleApi->UploadPut")));
    // Before the configuration is read, or a stream.
    QBuffer extra;
    extra.setData("bytes");
    extra.open(QIODevice::ReadOnly);
    // A configuration without a base path can make no client, and says so when one is asked of it.
    const auto withoutAddress = std::make_shared<Configuration>();
    withoutAddress->SetBasePath({});
    const SampleApi nowhere(withoutAddress);
    EXPECT_THAT([&] { nowhere.ThingsPatchYield(1, std::nullopt); },
        ThrowsMessage<ApiException>(StrEq("Missing required parameter 'name' when calling SampleApi->ThingsPatch")));
    EXPECT_THAT([&] { nowhere.UploadPut(nullptr, "note", &extra); },
        testing::Throws<ApiException>(testing::Property(&ApiException::ErrorCode, 400)));
    EXPECT_EQ(extra.pos(), 0);
    EXPECT_THROW(withoutAddress->ApiClient(), ArgumentException);
    for (const char* step : {".", ".."}) {
        EXPECT_THAT([&] { api.ThingsPatch(1, step); },
            testing::Throws<ApiException>(testing::Property(&ApiException::ErrorCode, 400)));
    }
    QBuffer closed;
    EXPECT_THROW(api.UploadPut(&closed), IOException);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(OperationTest, TheOldWaysToTheDefaultHeadersReachTheConfiguration)
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    api.AddDefaultHeader("X-Thing", "1");
    Headers copy = api.DefaultHeader();
#pragma GCC diagnostic pop
    copy["X-Other"] = "2";
    EXPECT_EQ(api.Configuration()->DefaultHeader().at("X-Thing"), "1");
    EXPECT_FALSE(api.Configuration()->DefaultHeader().contains("X-Other"));
    api.ThingGet();
    EXPECT_EQ(LastRequest().Header("X-Thing"), "1");
}

TEST_F(OperationTest, AGroupWithItsOwnBasePathMayGoBeforeItsReplyComes)
{
    api.Configuration()->AddDefaultHeader("Authorization", "Bearer one");
    const auto call = SampleApi(server.Url() + "/other/").ThingGetYield();
    EXPECT_TRUE(Finish(call)->CallSucceeded());
    EXPECT_EQ(LastRequest().path, "/other/thing");
    EXPECT_EQ(LastRequest().Header("Authorization"), "");
}

}
}
