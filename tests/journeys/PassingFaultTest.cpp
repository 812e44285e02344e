#include "app/localization/Loca.h"
#include "journeys/HomeJourney.h"
#include "rest/client/Configuration.h"

namespace Quorvane::Veltaro {
namespace {

using namespace testing;

const QString UserData = "GET /api/v1/Subjects/current$";
const QString Contact = "GET /api/v1/studies/contact/";
const Target NoInternet = Target("popup_message_no_internet");
const Target FinishPage = Target::Content("FinishHeader");

/// A backend that stops for a while ends no login: the participant is told, and goes on where they were.
class PassingFaultTest : public HomeJourney {
protected:
    /// While the server is away.
    void ExpectStillLoggedIn()
    {
        robot->WaitFor(NoInternet);
        robot->LetTimePass(1);
        Photograph("no-internet");
        EXPECT_TRUE(Authentication().IsLoggedIn());
        EXPECT_NE(Settings::User().SessionToken(), "");
        EXPECT_NE(Settings::User().RefreshToken(), "");
        EXPECT_EQ(homeRequests, 0);
    }

    /// The server goes away as the refresh after the exercise is asked for.
    void FinishAnExerciseWhileTheServerGoesAway()
    {
        BeCitizen();
        StartAtHome();
        auto& events = GetEventManager<AppCycleEvents>();
        const auto stop = events.AddListener(
            AppCycleEvents::UpdateUserDataRequested, this, [this] { server.Https().GoAway(); }, CallOrder::FIRST);
        robot->Tap("btn_start_next_exercise");
        participant->PlayUntil(NoInternet);
        ExpectStillLoggedIn();
        events.RemoveListener(AppCycleEvents::UpdateUserDataRequested, stop);
    }

    void ComeBackAndTryAgain()
    {
        server.Https().ComeBack();
        server.Https().ClearFaults();
        robot->Tap("try_again");
    }

    void ExpectFreshData()
    {
        robot->LetTimePass(1);
        EXPECT_EQ(server.Https().Requests(UserData).back().status, 200);
        EXPECT_TRUE(Authentication().IsLoggedIn());
        EXPECT_NE(Settings::User().RefreshToken(), "");
        EXPECT_FALSE(Robot::Sees(Target::Screen("SystemPopup")));
    }
};

TEST_F(PassingFaultTest, TheRefreshAfterAnExerciseIsTriedAgain)
{
    FinishAnExerciseWhileTheServerGoesAway();
    ComeBackAndTryAgain();
    robot->WaitFor(FinishPage);
    ExpectFreshData();
    EXPECT_EQ(StateOfSession(), "Finished");
}

TEST_F(PassingFaultTest, TheRefreshAfterAnExerciseGoesOnByItselfOnceTheServerIsBack)
{
    FinishAnExerciseWhileTheServerGoesAway();
    EXPECT_EQ(OpenScreen::TextsOf(robot->WaitFor(Target::Content("MainButton").Within(Target::Screen("SystemPopup")))),
        QStringList{Loca::Get("try_again").ToString()});
    server.Https().ComeBack();
    robot->WaitFor(FinishPage);
    ExpectFreshData();
    EXPECT_EQ(StateOfSession(), "Finished");
}

TEST_F(PassingFaultTest, ARefreshAfterAnExerciseThatIsNotTriedAgainLeavesTheWayHome)
{
    FinishAnExerciseWhileTheServerGoesAway();
    server.Https().ComeBack();
    robot->Tap("btn_ok");
    // Its screens are gone: the finish page, from what is stored, takes their place.
    robot->WaitFor(FinishPage);
    robot->LetTimePass(1);
    Photograph("finish-page");
    EXPECT_FALSE(Robot::Sees(Target::Screen("SystemPopup")));
    // Home claims no time of its own for the next task, and asks for it quietly until it knows.
    server.Https().Inject(Fault::Fail(503).On(UserData));
    robot->Tap("btn_done");
    RestAtHome();
    EXPECT_FALSE(Robot::Sees("info_duration_next_exercise"));
    EXPECT_TRUE(Robot::Sees("header_assignment_box_next_unknown"));
    robot->LetTimePass(20);
    EXPECT_FALSE(Robot::Sees(Target::Screen("SystemPopup")));
    server.Https().ClearFaults();
    robot->WaitFor("header_welcome_exercise_box");
    EXPECT_TRUE(Authentication().IsLoggedIn());
    EXPECT_EQ(StateOfSession(), "Finished");
}

TEST_F(PassingFaultTest, TheTaskHistoryOpensWhenItIsTriedAgain)
{
    BeCitizen();
    StartAtHome();
    server.Https().GoAway();
    robot->Tap("tasks_short_text");
    ExpectStillLoggedIn();
    ComeBackAndTryAgain();
    robot->WaitFor("finished_assignments");

    // And the refresh of its box, once the page is open.
    GoBack();
    robot->Pace().SetWaitsForNetwork(false);
    server.Https().Inject(Fault::Hold().On(UserData));
    robot->Tap("tasks_short_text");
    robot->WaitFor("finished_assignments");
    ASSERT_TRUE(Await([this] { return !Requests(UserData).isEmpty(); }));
    server.Https().GoAway();
    robot->Pace().SetWaitsForNetwork(true);
    ExpectStillLoggedIn();
    ComeBackAndTryAgain();
    ExpectFreshData();
    EXPECT_TRUE(Robot::Sees("finished_assignments"));
    EXPECT_TRUE(Robot::Sees(Box));
}

TEST_F(PassingFaultTest, TheDataRequestIsTriedAgain)
{
    StartAtHome();
    robot->Tap(Target::Part("OptionsButton"));
    robot->Tap("info_data_collection_title");
    server.Https().GoAway();
    robot->Tap("btn_data_collection");
    ExpectStillLoggedIn();
    ComeBackAndTryAgain();
    robot->WaitFor("popup_data_collection_text");
    Photograph("data-requested");
    EXPECT_EQ(server.Mails().back().subject, "Your data");
    robot->Tap("btn_ok");
    ExpectFreshData();
    // Also after the retry, the page that asked for the data stays.
    robot->WaitFor("info_data_collection_study_text");
    EXPECT_EQ(homeRequests, 0);
}

TEST_F(PassingFaultTest, A401ThatNoRenewalTookGivesNothingUp)
{
    // A 401 without the backend's errors or its challenge, as a gateway sends it, once for each of these.
    const auto failOnce = [this](const QString& route) { server.Https().Inject(Fault::Fail(401).On(route).Times(1)); };
    failOnce(UserData);
    failOnce(Contact);
    RememberLogin();
    Launch();
    // No renewal takes them: the handler goes once the login is there, before the reply to its first request.
    robot->Pace().SetWaitsForNetwork(false);
    robot->WaitUntil("the login", [] { return Authentication().IsLoggedIn(); });
    Api::Configuration::Default()->ApiClient().SetUnauthorizedHandler({});
    robot->Pace().SetWaitsForNetwork(true);

    // The user data on the way home, and what home loads of itself, are asked for again by themselves.
    WaitForHome();
    robot->WaitUntil("the contact", [this] { return Requests(Contact).size() == 2; });
    EXPECT_THAT(Requests(UserData), SizeIs(Ge(2)));
    RestAtHome();
    EXPECT_FALSE(Robot::Sees(Target::Screen("SystemPopup")));

    // What a tap asks for offers to try again, or tries again by itself, where it told of a refusal.
    struct Case {
        const char* name;
        QString route;
        std::function<void()> ask;
        Robot::Condition isDone;
        /// Back home.
        std::function<void()> leave = [] {};
        bool offersToTryAgain = true;
    };
    const Case cases[] = {
        {"the data request", "POST /api/v1/Subjects/current/request-user-data$",
            [this] {
                robot->Tap(Target::Part("OptionsButton"));
                robot->Tap("info_data_collection_title");
                robot->Tap("btn_data_collection");
            },
            [] { return Robot::Sees("popup_data_collection_text"); },
            [this] {
                robot->Tap("btn_ok");
                GoBack();
                GoBack();
            }},
        // The load asks again by itself for what failed, with no popup while the connection is there.
        {"the load of an assignment", "GET /api/v1/Assignments/",
            [this] {
                robot->Tap("btn_start_next_exercise");
                participant->PlayUntil(
                    "its second request", [this] { return Requests("GET /api/v1/Assignments/").size() >= 2; });
            },
            [this] { return Requests("GET /api/v1/Assignments/").size() >= 2; },
            [] { EXPECT_FALSE(Robot::Sees(Target::Screen("SystemPopup"))); }, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        failOnce(each.route);
        each.ask();
        if (each.offersToTryAgain)
            robot->Tap("try_again");
        robot->WaitUntil(each.name, each.isDone);
        EXPECT_THAT(Requests(each.route), SizeIs(Ge(2)));
        each.leave();
    }
}

}
}
