/*
 * Walks the popup that asks for a mailed code through wrong, late and right codes, outages and a
 * close. The fixture's constructor opens the popup, so a test body begins with a code already
 * mailed. A test then types through the robot, bends the server or the clock, and reads one string
 * that the popup's two callbacks append to. Faults and clock changes must come before the step
 * that is to meet them.
 */
#include "app/NetworkErrorPopups.h"
#include "app/WaitingIndicator.h"
#include "devtools/robot/driver/Reach.h"
#include "host/controls/ScrollRect.h"
#include "host/values/WallClock.h"
#include "journeys/FlowJourney.h"
#include "rest/client/Configuration.h"

namespace Quorvane::Veltaro {
namespace {

class TwoFactorTest : public FlowJourney {
protected:
    TwoFactorTest()
    {
        account = Citizen;
        server.Change(account, [](Server::Account& known) { known.name = "Erna"; });
        StartAtHome();
        WallClock::Set(DateTimeOffset::Now());
        // The callbacks append instead of assigning, so a second call shows: "validvalid" or
        // "closedvalid" fails a comparison that "valid" or "closed" would pass.
        Authentication().StartTwoFactorAuth([this] { outcome += "valid"; }, [this] { outcome += "closed"; });
        robot->WaitFor("popup_title_two_factor_auth");
    }

    // The newest mail counts, so after a resend this gives the second code. There must be at least
    // one mail.
    QString MailedCode() { return server.Mails().back().content; }

    QString outcome;
};

TEST_F(TwoFactorTest, AWrongCodeCanBePutRight)
{
    robot->Tap("popup_title_more_info_two_factor_auth");
    robot->Tap("btn_ok");
    // One digit too few and one too many: with 5 or 7 digits the button stays off, so neither code
    // can be sent.
    for (const char* code : {"12345", "1234567"}) {
        robot->Fill(Field(), code);
        EXPECT_FALSE(IsEnabled("btn_continue")) << code;
    }

    // Six digits are enough to be sent, so this time it is the check that refuses the code, not
    // the form.
    LoginPlayer::EnterCode(*robot, "000000");
    robot->LetTimePass(2);
    robot->WaitFor("popup_code_invalid_two_factor_auth");
    EXPECT_FALSE(IsEnabled("btn_continue"));
    EXPECT_FALSE(Robot::Sees(Target::Screen("SystemPopup")));
    EXPECT_FALSE(NetworkErrorPopups::AreQuiet());
    EXPECT_EQ(outcome, "");

    // A change in the field brings the countdown back in place of the message about the wrong
    // code.
    robot->Fill(Field(), "0");
    robot->WaitFor(Target::Text("04:"));
    // Read before the right code goes out, because accepting it replaces the token.
    const QString oldToken = Settings::User().SessionToken();
    LoginPlayer::EnterCode(*robot, MailedCode());
    robot->WaitUntilGone(Target::Screen("2FAPopup"));
    EXPECT_EQ(outcome, "valid");
    EXPECT_NE(Settings::User().SessionToken(), oldToken);
    // Only the tokens change: the screen that asked for the code stays.
    EXPECT_EQ(Api::Configuration::Default()->DefaultHeader().at("Authorization"),
        "Bearer " + Settings::User().SessionToken());
    // A request for the home screen could still follow the closing of the popup; counted at once,
    // it would be missed.
    robot->LetTimePass(1);
    EXPECT_EQ(homeRequests, 0);
}

TEST_F(TwoFactorTest, OnAWindowOnItsSideTheCodeAndWhatItIsForShowWithoutAScroll)
{
    for (const QSize size : {QSize(915, 412), QSize(1280, 720)}) {
        SCOPED_TRACE(Format("{0}x{1}", size.width(), size.height()).toStdString());
        // The size is set before the launch that is to use it. Each round opens its own popup,
        // with empty callbacks as no outcome is looked at here.
        options.size = size;
        Launch();
        WaitForHome();
        Authentication().StartTwoFactorAuth({}, {});
        const SceneObject& words = robot->WaitFor("popup_message_two_factor_auth");
        robot->Settle();
        const SceneObject& view = *words.GetComponentInParent<ScrollRect>()->Viewport();
        // Y points up.
        const SceneObject& field = robot->WaitFor(Field());
        for (const SceneObject* part : {&words, &field}) {
            // The upper edge first, then the lower, with one unit of tolerance each. If the view
            // reaches from 100 to 400, a part from 99 to 401 still passes, and one up to 402 does
            // not.
            EXPECT_LE(Reach::PointOf(*part, {0, 1}).y, Reach::PointOf(view, {0, 1}).y + 1);
            EXPECT_GE(Reach::PointOf(*part, {0, 0}).y + 1, Reach::PointOf(view, {0, 0}).y);
        }
    }
}

TEST_F(TwoFactorTest, ACodeCheckedWithAnExpiredTokenIsAcceptedAfterOneRenewal)
{
    server.ExpireTokens();
    LoginPlayer::EnterCode(*robot, MailedCode());
    robot->WaitUntil("the action", [this] { return outcome == "valid"; });
    EXPECT_THAT(Requests("POST /api/v1/Login/refresh"), testing::SizeIs(1));
    // The first check meets the expired token, the renewal follows, and the same code is sent once
    // more: two checks around one refresh.
    EXPECT_THAT(Requests("POST /api/v1/Login/app/code"), testing::SizeIs(2));
    robot->LetTimePass(1);
    EXPECT_EQ(homeRequests, 0);
    EXPECT_FALSE(Robot::Sees("popup_code_invalid_two_factor_auth"));
}

TEST_F(TwoFactorTest, DuringAnOutageTheCheckOffersToTryAgainAndSaysNothingOfTheCode)
{
    const QString code = MailedCode();
    // Most of what follows is about things that must not show, so half a second passes first in
    // which they could still appear.
    const auto expectOffer = [this](const char* says) {
        robot->WaitFor(says);
        robot->LetTimePass(0.5);
        Photograph(QString("code-check-") + says);
        EXPECT_FALSE(Robot::Sees("popup_code_invalid_two_factor_auth"));
        EXPECT_FALSE(Robot::Sees("btn_close_app"));
        EXPECT_TRUE(Robot::Sees("try_again"));
        EXPECT_EQ(outcome, "");
    };
    server.Https().GoAway();
    LoginPlayer::EnterCode(*robot, code);
    expectOffer("popup_header_no_internet");
    server.Https().ComeBack();
    robot->Tap("btn_ok");

    // Only one check fails, so that trying again gets through to the real answer.
    server.Https().Inject(Fault::Fail(503, "<html>Maintenance</html>", "text/html").Times(1));
    LoginPlayer::EnterCode(*robot, code);
    expectOffer("popup_header_critical_network_error");
    // The code stays in its field, and trying again checks it.
    robot->Tap("try_again");
    robot->WaitUntil("the action", [this] { return outcome == "valid"; });
    // The 503 and the retry. The check made while the server was away never reached it and is not
    // counted.
    EXPECT_THAT(Requests("POST /api/v1/Login/app/code"), testing::SizeIs(2));
}

TEST_F(TwoFactorTest, AnExpiredCodeIsReplaced)
{
    // Five minutes use up the code's time. The code typed below is the right one and has the right
    // length, so only its age can keep the button off.
    WallClock::Set(DateTimeOffset::Now() + TimeSpan::FromMinutes(5));
    robot->WaitFor("popup_countdown_expired_two_factor_auth");
    robot->Fill(Field(), MailedCode());
    EXPECT_FALSE(IsEnabled("btn_continue"));

    robot->Tap("btn_resend_code");
    // Matches 04:50 to 04:59, so the countdown has begun anew, by the clock that was moved on.
    robot->WaitFor(Target::Text("04:5"));
    EXPECT_EQ(server.Mails().size(), 2);
    LoginPlayer::EnterCode(*robot, MailedCode());
    robot->WaitUntil("the action", [this] { return outcome == "valid"; });
}

TEST_F(TwoFactorTest, ClosingWithdrawsEvenACodeThatIsOnItsWay)
{
    server.Https().Inject(Fault::Hold().On("POST .*/code"));
    // The reply is held back, and a robot that waited for the network would never get to the close
    // button.
    robot->Pace().SetWaitsForNetwork(false);
    const ScopedHold hidden = WaitingIndicator::Hide();
    LoginPlayer::EnterCode(*robot, MailedCode());
    robot->Tap(Target::Part("CloseButton"));

    // Lets the held reply go only after the close. If it still counted, the outcome would become
    // "closedvalid".
    server.Https().ClearFaults();
    robot->Pace().SetWaitsForNetwork(true);
    robot->LetTimePass(2);
    EXPECT_EQ(outcome, "closed");
    EXPECT_FALSE(Robot::Sees(Target::Screen("2FAPopup")));
}

}
}
