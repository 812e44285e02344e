/*
 * Drives the app on a test server whose session tokens have run out, and checks that a refused
 * request is renewed and sent again while the participant stays where they are. Each test reaches
 * the home screen first, makes tokens or replies fail, then acts and reads the server's request
 * log. The fixture's counters are filled by callbacks while the robot lets time pass, so a test
 * waits for a reply before it checks anything. The last test also takes the renewal away and
 * expects the login to end.
 */
#include "app/NetworkErrorPopups.h"
#include "journeys/HomeJourney.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/accounts/UsersApi.h"

namespace Quorvane::Veltaro {
namespace {

using namespace testing;

// Serves both as the route of a fault and as the filter for the request log. It has to stay above
// GrantedLate, which reads it while being initialised: globals of one source file are set up from
// top to bottom.
const QString Renewal = "POST /api/v1/Login/refresh";
const QString UserInfo = "GET /api/v1/Users/current";
/// Past the client's time-out of 10 s, with the tokens renewed at the backend.
const Fault GrantedLate = Fault::Delay(std::chrono::seconds(12)).AfterHandling().On(Renewal).Times(1);

/// A token that has expired is renewed on the way, and the page that was asked for opens with its content.
class ExpiredTokenTest : public HomeJourney {
protected:
    // Call it once home is reached. Clearing the log makes later counts start at zero, so a first
    // attempt, its renewal and the repeat are what a test sees.
    void Expire()
    {
        server.ExpireTokens();
        server.Https().ClearRequests();
    }

    // Counts since the log was last cleared, so it fits a test with exactly one renewal so far.
    // WaitForHome has set homeRequests back to 0, and any value above that means the app asked for
    // the home screen again.
    void ExpectOneRenewalAndNoNewHome()
    {
        EXPECT_THAT(Requests(Renewal), SizeIs(1));
        EXPECT_EQ(homeRequests, 0);
        EXPECT_FALSE(Robot::Sees(Target::Screen("SystemPopup")));
        EXPECT_TRUE(Authentication().IsLoggedIn());
    }

    // Statuses come in the order of the log, with -1 for a request that has no status recorded.
    std::vector<int> StatusesOf(const QString& pattern)
    {
        std::vector<int> statuses;
        for (const Server::LoggedRequest& request : server.Https().Requests(pattern))
            statuses.push_back(request.status.value_or(-1));
        return statuses;
    }

    int replies = 0;
};

TEST_F(ExpiredTokenTest, TheContactPageOpens)
{
    StartAtHome();
    robot->Tap(Target::Part("OptionsButton"));
    Expire();
    robot->Tap("info_contact_title");
    robot->WaitFor(Target::Text("Dr. Maria Sommer"));
    robot->LetTimePass(1);
    Photograph("contact");
    // One request is refused for the old token and one is sent with the new token.
    EXPECT_THAT(Requests("GET /api/v1/studies/contact/"), SizeIs(2));
    ExpectOneRenewalAndNoNewHome();
}

TEST_F(ExpiredTokenTest, ARequestSentQuietlyStaysQuietWhenItIsSentAgainWithTheNewToken)
{
    const QString user = "GET /api/v1/Users/current";
    StartAtHome();
    // No Expire here: the injected 401 plays the expired token. The first attempt gets 401, the
    // renewal succeeds, and the repeat gets 503, which would show a popup if the quiet were lost
    // on the way.
    server.Https().Inject(Fault::Fail(401).On(user).Times(1));
    server.Https().Inject(Fault::Fail(503).On(user).Times(1));
    {
        // The hold ends with this block, while the reply is still to come. Quiet therefore has to
        // be remembered with the request, through the renewal and the repeat.
        const ScopedHold quiet = NetworkErrorPopups::Quiet();
        Api::Swagger::UsersApi().ApiV1UsersCurrentGetAsync([this](const auto&) { ++replies; }, [this] { ++replies; });
    }
    robot->WaitUntil("the reply", [this] { return replies == 1; });
    robot->LetTimePass(1.5);
    EXPECT_THAT(Requests(user), SizeIs(2));
    ExpectOneRenewalAndNoNewHome();
}

TEST_F(ExpiredTokenTest, ARenewalThatAQuietRequestStartedIsQuietAndOneGrantedLateIsKept)
{
    struct Case {
        const char* name;
        Fault fault;
        int heard;
        bool isGranted;
    };
    // In the first case the caller hears the renewal's 503 and the token stays the same. In the
    // second the client gives up at 10 s, the caller hears 0, and the new token arrives at about
    // 12 s.
    const Case cases[] = {
        {"refused for a while", Fault::Fail(503).On(Renewal).Times(1), 503, false},
        {"granted late", GrantedLate, 0, true},
    };
    StartAtHome();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Expire();
        server.Https().Inject(each.fault);
        const QString token = Settings::User().SessionToken();
        std::optional<int> heard;
        {
            const ScopedHold quiet = NetworkErrorPopups::Quiet();
            Api::Swagger::UsersApi().ApiV1UsersCurrentGetAsyncWithHttpInfo(
                {}, [&heard](const Api::ErrorResponse& failure) { heard = failure.StatusCode(); });
        }
        robot->WaitUntil("the failure", [&heard] { return heard.has_value(); });
        EXPECT_EQ(heard, each.heard);
        if (each.isGranted) {
            EXPECT_TRUE(Await([&token] { return Settings::User().SessionToken() != token; }, 10));
        }
        // A popup that should not come needs time to appear before its absence means anything.
        robot->LetTimePass(1.5);
        EXPECT_FALSE(Robot::Sees(Target::Screen("SystemPopup")));
        EXPECT_EQ(Settings::User().SessionToken() != token, each.isGranted);

        // What follows needs no other renewal once the late one is taken.
        Api::Swagger::UsersApi().ApiV1UsersCurrentGetAsync([this] { ++replies; });
        robot->WaitUntil("the next reply", [this] { return replies == 1; });
        // After a refusal the next request has to renew again, which makes 2. After a late grant
        // the stored token already works, which leaves 1.
        EXPECT_THAT(Requests(Renewal), SizeIs(each.isGranted ? 1 : 2));
        EXPECT_TRUE(Authentication().IsLoggedIn());
        EXPECT_EQ(homeRequests, 0);
        // Left at 1, it would end the next round's wait before that round's reply.
        replies = 0;
    }
}

TEST_F(ExpiredTokenTest, TryingAgainAfterALateRenewalSendsTheRequestWithTheTokensStoredNow)
{
    StartAtHome();
    Expire();
    server.Https().Inject(GrantedLate);
    const QString token = Settings::User().SessionToken();
    Api::Swagger::UsersApi().ApiV1UsersCurrentGetAsync([this] { ++replies; });
    robot->WaitFor("try_again");
    // Tapping earlier would try again with the old token still stored, so the test stops here if
    // no new one arrives.
    ASSERT_TRUE(Await([&token] { return Settings::User().SessionToken() != token; }, 10));
    Photograph("late-renewal");
    robot->Tap("try_again");
    robot->WaitUntil("the reply", [this] { return replies == 1; });
    robot->LetTimePass(1);
    // ElementsAre checks the order too: two refusals, then success, with no second renewal.
    EXPECT_THAT(StatusesOf(UserInfo), ElementsAre(401, 401, 200));
    ExpectOneRenewalAndNoNewHome();
}

TEST_F(ExpiredTokenTest, TheTaskHistoryOpens)
{
    BeCitizen();
    StartAtHome();
    Expire();
    robot->Tap("tasks_short_text");
    robot->WaitFor("tasks_no_finished_tasks_text");
    robot->WaitFor(Box);
    robot->LetTimePass(1);
    Photograph("history");
    EXPECT_EQ(Settings::NonPersistent().AppState(), AppState::Menu);
    ExpectOneRenewalAndNoNewHome();
}

TEST_F(ExpiredTokenTest, AnAdviserArticleOpens)
{
    constexpr auto Names = "companion_memory_names__topic";
    BeCitizen();
    server.Change(account, [&](Server::Account& known) { known.bookmarks = {Names}; });
    StartAtHome();
    Expire();
    robot->Tap("adviser_short_text");
    robot->Tap(Names);
    robot->WaitFor("references");
    ExpectOneRenewalAndNoNewHome();

    // A renewal is refused, and the login ends: nothing that follows could be sent.
    server.ExpireTokens();
    // With the refresh tokens gone as well, the renewal itself is refused.
    server.ExpireRefreshTokens();
    robot->Tap("btn_remove_from_bookmarks");
    robot->WaitFor("btn_begin");
    robot->LetTimePass(1);
    Photograph("logged-out");
    // The log was not cleared in between, so this is the renewal for the article plus the refused
    // one.
    EXPECT_THAT(Requests(Renewal), SizeIs(2));
    EXPECT_FALSE(Authentication().IsLoggedIn());
    EXPECT_EQ(Settings::User().RefreshToken(), "");
}

}
}
