#include "app/NetworkErrorPopups.h"
#include "journeys/HomeJourney.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/accounts/UsersApi.h"

namespace Quorvane::Veltaro {
namespace {

using namespace testing;

const QString Renewal = "POST /api/v1/Login/refresh";

/// A token that has expired is renewed on the way, and the page that was asked for opens with its content.
class ExpiredTokenTest : public HomeJourney {
protected:
    void Expire()
    {
        server.ExpireTokens();
        server.Https().ClearRequests();
    }

    void ExpectOneRenewalAndNoNewHome()
    {
        EXPECT_THAT(Requests(Renewal), SizeIs(1));
        EXPECT_EQ(homeRequests, 0);
        EXPECT_FALSE(Robot::Sees(Target::Screen("SystemPopup")));
        EXPECT_TRUE(Authentication().IsLoggedIn());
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
    EXPECT_THAT(Requests("GET /api/v1/studies/contact/"), SizeIs(2));
    ExpectOneRenewalAndNoNewHome();
}

TEST_F(ExpiredTokenTest, ARequestSentQuietlyStaysQuietWhenItIsSentAgainWithTheNewToken)
{
    const QString user = "GET /api/v1/Users/current";
    StartAtHome();
    server.Https().Inject(Fault::Fail(401).On(user).Times(1));
    server.Https().Inject(Fault::Fail(503).On(user).Times(1));
    {
        const ScopedHold quiet = NetworkErrorPopups::Quiet();
        Api::Swagger::UsersApi().ApiV1UsersCurrentGetAsync([this](const auto&) { ++replies; }, [this] { ++replies; });
    }
    robot->WaitUntil("the reply", [this] { return replies == 1; });
    robot->LetTimePass(1.5);
    EXPECT_THAT(Requests(user), SizeIs(2));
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
    server.ExpireRefreshTokens();
    robot->Tap("btn_remove_from_bookmarks");
    robot->WaitFor("btn_begin");
    robot->LetTimePass(1);
    Photograph("logged-out");
    EXPECT_THAT(Requests(Renewal), SizeIs(2));
    EXPECT_FALSE(Authentication().IsLoggedIn());
    EXPECT_EQ(Settings::User().RefreshToken(), "");
}

}
}
