/*
 * Takes a newcomer, or an existing account without a finished onboarding, through registration,
 * the question for a name, the terms and the notification times. Tests of the form begin at the
 * login page, while those of the onboarding mostly set the account and remember its login before
 * Launch. Checks look at both sides: what the screen shows, and which requests or account data
 * reached the server. Several tests depend on time, since a tip covers the name question shortly
 * after it opens.
 */
#include "app/WaitingIndicator.h"
#include "journeys/FlowJourney.h"
#include "screens/flow/onboarding/SettingsAndOnboarding.h"

namespace Quorvane::Veltaro {
namespace {

using namespace testing;

const Credentials Newcomer{"erna@example.org", "Ärmel-42x"};

class RegistrationTest : public FlowJourney {
protected:
    /// Before the tip on skipping it, which comes a second later.
    void OpenNameQuestion()
    {
        robot->WaitFor("title_citizen_science_onboarding_welcome");
        robot->Tap("btn_continue");
        robot->WaitFor(Field());
    }

    // Waits for the tip and closes it, so that later taps and typing reach the page itself.
    void GoToNameQuestion()
    {
        OpenNameQuestion();
        robot->WaitFor("tutorial_question_skip_text");
        robot->Tap("btn_ok");
    }

    QString TextOfField() { return TextOf(Field()); }
};

// Walks forward through e-mail, password and terms with a wrong entry on the first two pages, then
// back again to see that the valid entries are still there. It leaves before registering.
TEST_F(RegistrationTest, EachPageChecksItsEntryAndKeepsIt)
{
    Launch();
    LoginPlayer::OpenLoginPage(*robot, true);
    robot->Tap("btn_register");
    robot->WaitFor("register_email_text");
    robot->Fill(Field(), "erna@");
    ExpectGreySaying("btn_continue", "form_missing_email");
    robot->Fill(Field(), Citizen);
    robot->Tap("btn_continue");
    robot->WaitFor("register_mail_taken_text");
    robot->Tap("btn_ok");
    robot->Fill(Field(), Newcomer.login);
    robot->Tap("btn_continue");

    robot->Tap("tip_link");
    robot->Tap("btn_ok");
    // One character shorter than the newcomer's password, 8 instead of 9, and refused by the
    // rules.
    robot->Fill(Field(), "Ärmel-4x");
    robot->WaitFor("change_password_new_invalid");
    ExpectGreySaying("btn_continue", "form_password_rules");
    robot->Fill(Field(), Newcomer.password);
    robot->Tap("btn_continue");

    // Tapping the toggle opens the notice; going back from there does not count as consent, so
    // registering stays disabled.
    robot->Tap("i_accept_privacy_notice_toggle");
    robot->WaitFor("info_privacy_notice_text");
    GoBack();
    EXPECT_FALSE(IsEnabled("btn_register_now"));
    // The pages come in reverse, as going back from the terms reaches the password first and the
    // e-mail address after it.
    for (const auto& [page, entry] :
        {std::pair{"register_password_text", Newcomer.password}, {"register_email_text", Newcomer.login}}) {
        GoBack();
        robot->WaitFor(page);
        EXPECT_EQ(TextOfField(), entry);
        EXPECT_TRUE(IsEnabled("btn_continue"));
    }

    robot->Tap("btn_continue");
    robot->Tap(Target::Part("CloseButton"));
    robot->WaitFor("btn_begin");
    // Even the check for a taken address sent no POST, so nothing was created on the server.
    EXPECT_THAT(Requests("POST"), IsEmpty());
}

TEST_F(RegistrationTest, ANewcomerRegistersAndGivesAName)
{
    Launch();
    LoginPlayer::Register(*robot, Newcomer);
    robot->WaitFor("registration_complete_popup_text");
    robot->Tap("btn_ok");
    GoToNameQuestion();
    robot->Fill(Field(), "Erna");

    // Also in the onboarding, an expired token is renewed and the name sent once more with the new one.
    server.ExpireTokens();
    robot->Tap("btn_continue");
    robot->WaitFor("title_citizen_science_onboarding_finish");
    // Exactly one renewal: the name reaches the server without a second refresh.
    EXPECT_THAT(Requests("/api/v1/Login/refresh"), SizeIs(1));
    EXPECT_TRUE(Robot::Sees(Target::Text("Erna")));
    robot->Tap("btn_continue");
    WaitForHome();

    // The registration carries the terms that were ticked for it, so the next login asks for none.
    const Server::Account known = server.AccountOf(Newcomer.login);
    EXPECT_EQ(known.name, "Erna");
    EXPECT_EQ(known.legalTermsVersion, "1.0");
    EXPECT_EQ(known.securityTermsVersion, "1.0");
    EXPECT_THAT(Requests("accept-terms"), IsEmpty());

    robot->Tap("account_short_text");
    robot->Tap("btn_logout");
    robot->Tap("btn_yes");
    LoginPlayer::OpenLoginPage(*robot, true);
    LoginPlayer::LogIn(*robot, Newcomer);
    WaitForHome();
    EXPECT_THAT(Requests("accept-terms"), IsEmpty());
}

// Holds the first registration request open while the button is tapped again, then lets it finish
// and counts the requests.
TEST_F(RegistrationTest, ASecondTapRegistersNoSecondAccount)
{
    const QString joining = "POST /api/v1/Subjects/citizen-science";
    Launch();
    LoginPlayer::OpenLoginPage(*robot, true);
    robot->Tap("btn_register");
    robot->WaitFor("register_email_text");
    robot->Fill(Field(), Newcomer.login);
    robot->Tap("btn_continue");
    robot->WaitFor("register_password_text");
    robot->Fill(Field(), Newcomer.password);
    robot->Tap("btn_continue");
    LoginPlayer::TickAllTerms(*robot);

    // As after a refused connection, no waiting indicator covers the button.
    std::optional<ScopedHold> hidden = WaitingIndicator::Hide();
    server.Https().Inject(Fault::Hold().On(joining));
    // Has to come before the tap: the held request stays open, and a robot that waits for the
    // network would not get to the second tap.
    robot->Pace().SetWaitsForNetwork(false);
    robot->Tap("btn_register_now");
    // Ensures that the second tap falls while the first request is under way, not before it was
    // sent.
    robot->WaitUntil("the registration", [&] { return !Requests(joining).isEmpty(); });
    robot->Tap("btn_register_now");
    robot->LetTimePass(1);
    server.Https().ClearFaults();
    robot->Pace().SetWaitsForNetwork(true);
    hidden.reset();

    robot->WaitFor("registration_complete_popup_text");
    // Leaves time for a late second request to show up before they are counted.
    robot->LetTimePass(2);
    EXPECT_THAT(Requests(joining), SizeIs(1));
    EXPECT_TRUE(Authentication().IsLoggedIn());
    robot->Tap("btn_ok");
    PlayToHome();
}

TEST_F(RegistrationTest, ANameBegunBeforeTheTipOnSkippingIsTypedOnAfterIt)
{
    account = Citizen;
    RememberLogin();
    Launch();
    OpenNameQuestion();
    ASSERT_TRUE(robot->TryTap(Field())) << "The page takes no tap before the tip.";
    robot->Input().Type("Er");
    robot->WaitFor("tutorial_question_skip_text");
    Photograph("tip over a name begun");
    // Nothing goes unseen into the field behind the popup, and nothing typed meanwhile is lost.
    robot->Input().Type("n");
    robot->Frame();
    EXPECT_EQ(TextOfField(), QString("Er"));
    robot->Tap("btn_ok");
    // The "n" typed behind the popup appears once it closes: "Er" becomes "Ern" with no further
    // key.
    EXPECT_EQ(TextOfField(), QString("Ern"));
    robot->Input().Type("a");
    robot->Frame();
    EXPECT_EQ(TextOfField(), QString("Erna"));
    Photograph("name typed on");
    robot->Tap("btn_continue");
    robot->WaitFor("title_citizen_science_onboarding_finish");
    EXPECT_EQ(server.AccountOf(account).name, "Erna");
}

// Unlike the test before, it never taps the field: the keyboard must come by itself, on arrival
// and again when the tip closes.
TEST_F(RegistrationTest, TheNameFieldTakesTypingWhenItArrivesAndAgainAfterTheTip)
{
    account = Citizen;
    RememberLogin();
    Launch();
    OpenNameQuestion();
    WaitForKeyboard(Field());
    robot->Input().Type("Er");
    robot->Frame();
    EXPECT_EQ(TextOfField(), QString("Er"));
    robot->WaitFor("tutorial_question_skip_text");
    robot->Tap("btn_ok");
    WaitForKeyboard(Field());
    robot->Input().Type("na");
    // Return submits the name here, in place of the continue button.
    robot->PressKey(Qt::Key_Return);
    robot->WaitFor("title_citizen_science_onboarding_finish");
    EXPECT_EQ(server.AccountOf(account).name, "Erna");
}

TEST_F(RegistrationTest, WhoeverFindsTheCrossBeforeTheTipIsNotShownIt)
{
    account = Citizen;
    RememberLogin();
    Launch();
    OpenNameQuestion();
    // Must happen before the tip appears, about a second after the page opens. An assertion stops
    // the test here if the tap is not taken.
    ASSERT_TRUE(robot->TryTap(Target::Part("CloseButton")));
    robot->Tap("btn_continue_question");
    // Well past the moment at which the tip would have come.
    robot->LetTimePass(3);
    EXPECT_FALSE(Robot::Sees("tutorial_question_skip_text"));
    EXPECT_FALSE(Robot::Sees(Target::Screen("TutorialOverlay")));
    EXPECT_TRUE(IsEnabled(Field()));
}

TEST_F(RegistrationTest, ASkippedNameIsNotAskedForAgain)
{
    account = Citizen;
    RememberLogin();
    Launch();
    GoToNameQuestion();
    // The first round closes the question but chooses to go on with it, which leaves it open for
    // the second round, where it is skipped.
    for (const char* choice : {"btn_continue_question", "btn_skip_question"}) {
        robot->Tap(Target::Part("CloseButton"));
        robot->Tap(choice);
    }
    robot->WaitFor("title_citizen_science_onboarding_finish_no_name");
    robot->Tap("btn_continue");
    WaitForHome();
    // A fresh start with the same login must reach home without the question.
    Launch();
    WaitForHome();
}

TEST_F(RegistrationTest, TheOnboardingAcceptsOnlyTermsThatItHasShown)
{
    account = Citizen;
    RememberLogin();
    // Both accepted versions differ from the current "1.0", so the terms are asked for at first.
    server.Change(account, [](Server::Account& known) {
        known.name = "Erna";
        known.legalTermsVersion = "one";
        known.securityTermsVersion = "0.9";
    });
    Launch();
    robot->WaitFor("accept_terms_title");
    robot->Tap(Target::Part("CloseButton"));
    robot->Tap("btn_logout");
    robot->WaitFor("btn_begin");

    // Now the legal terms are up to date and just the security terms, still at "0.9", remain to be
    // accepted.
    server.Change(account, [](Server::Account& known) { known.legalTermsVersion = "1.0"; });
    participant->PlayUntil("reaccept_security_terms_header");
    // Checked while the page is open but not yet accepted: neither the earlier visit nor the
    // logout may have sent a consent.
    EXPECT_THAT(Requests("accept-terms"), IsEmpty());
    PlayToHome();
}

TEST_F(RegistrationTest, TheEarlyTimeIsKeptWhenTheLateOneIsSkipped)
{
    StartAtHome();
    // An odd time, 03:03:03, that serves as a marker: a setting that still holds it was not
    // written.
    const TimeSpan unset(3, 3, 3);
    Settings::User().SetNotificationsEarlyTime(unset);
    Settings::User().SetNotificationsLateTime(unset);
    const auto questions = SettingsAndOnboarding::ShowNotificationTimeRangeQuestions();
    robot->Tap(Target::Content("PickerButton"));
    // Confirms the picker without turning it; the time it offers is what gets stored.
    robot->Tap("btn_ok");
    robot->Tap("btn_continue");
    robot->WaitFor("notification_late_time_question");
    EXPECT_TRUE(questions->KeepWaiting());
    // Leaving the second question ends the whole sequence, yet the early time from the first one
    // stays saved.
    GoBack();
    EXPECT_FALSE(questions->KeepWaiting());
    EXPECT_NE(Settings::User().NotificationsEarlyTime(), unset);
    EXPECT_EQ(Settings::User().NotificationsLateTime(), unset);
}

TEST_F(RegistrationTest, ARefusedRegistrationLeadsToTheFirstPage)
{
    // Set before Launch and matched by "POST" alone, so it meets the registration whatever its
    // route. The error code in the body selects the message that is shown.
    server.Https().Inject(Fault::Fail(400, R"({"errors": [{"errorCode": "EmailAlreadyTaken"}]})").On("POST"));
    Launch();
    LoginPlayer::Register(*robot, Newcomer);
    robot->WaitFor("error_code_EmailAlreadyTaken");
    robot->WaitFor("btn_begin");
    EXPECT_FALSE(Authentication().IsLoggedIn());
}

}
}
