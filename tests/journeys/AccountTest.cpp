/*
 * Plays the account pages through a robot and compares what the screen shows with what the test
 * server holds. A test prepares the server's record, starts the app, walks to a page with Open,
 * and uses the helpers to fill and confirm forms. Faults are injected just ahead of the step that
 * should meet them. The member account is the key to the server's record, so a test that changes
 * the address assigns the new one to it in the same step.
 */
#include "app/device/ZubPrefs.h"
#include "app/localization/Loca.h"
#include "devtools/robot/players/Pickers.h"
#include "host/controls/Toggle.h"
#include "journeys/HomeJourney.h"
#include "rest/client/ApiEvents.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/accounts/UsersApi.h"
#include "ui/kit/pickers/ScrollTimePicker.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace Quorvane::Veltaro {
namespace {

using namespace testing;

// The error code in the body comes back in the message the app shows, error_code_InvalidRequest.
// Without Times, one injection goes on refusing each request that its pattern matches.
const Fault Refusal = Fault::Fail(400, R"({"errors": [{"errorCode": "InvalidRequest"}]})");
const Target NicknameHeldBack = Target("account_setting_nickname_waits_for_confirmation");

// The helpers expect the robot to be on the right page already, and leave it to the caller to wait
// for the outcome.
class AccountTest : public HomeJourney {
protected:
    // The record is changed before the start, so the app finds the address confirmed or not from
    // its first look at the data.
    void StartAsCitizen(bool isVerified = true)
    {
        BeCitizen();
        server.Change(account, [=](Server::Account& known) { known.isEmailVerified = isVerified; });
        StartAtHome();
    }

    /// From the home page.
    void Open(const QString& topic)
    {
        robot->Tap("account_short_text");
        robot->Tap("account_" + topic + "_short_text");
    }

    // Waiting for the message first makes sure that the OK button tapped is the one that belongs
    // to it.
    void Dismiss(const Target& message)
    {
        robot->WaitFor(message);
        robot->Tap("btn_ok");
    }

    // The popup is awaited before the mail is read, so that the last mail is the one with this
    // code. Its whole content is the code, and it is kept for the search through the log.
    void EnterMailedCode()
    {
        robot->WaitFor("popup_title_two_factor_auth");
        codes += server.Mails().back().content;
        LoginPlayer::EnterCode(*robot, codes.back());
    }

    /// From the personal settings.
    void ChangePassword(const QString& present, const QString& wanted)
    {
        robot->Tap("account_setting_password");
        EnterPasswords(present, wanted);
    }

    void EnterPasswords(const QString& present, const QString& wanted)
    {
        // Field 0 takes the present password, field 1 the wanted one and field 2 its repeat.
        robot->WaitFor("change_password_text");
        robot->Fill(Field(0), present);
        robot->Fill(Field(1), wanted);
        // The tab key goes on to its repeat.
        robot->PressKey(Qt::Key_Tab);
        // Typing goes to whichever field has the focus, so the text landing in field 2 and not in
        // field 1 proves that the tab key moved on. The extra letter also makes the two differ,
        // which has to grey the save button and name the reason.
        robot->Input().Type(wanted + "x");
        robot->Frame();
        Photograph("repeat-after-tab");
        EXPECT_EQ(TextOf(Field(1)), wanted);
        EXPECT_EQ(TextOf(Field(2)), wanted + "x");
        ExpectGreySaying("btn_save_changes", "form_password_mismatch");
        robot->Fill(Field(2), wanted);
        robot->Tap("btn_save_changes");
        EnterMailedCode();
    }

    // Ends with the request sent; what follows, such as entering the code, is up to the caller.
    void SendAddress(const QString& address)
    {
        robot->Tap("account_setting_email");
        robot->Fill(Field(), address);
        robot->Tap("btn_send_confirmation");
    }

    /// The field of a reminder time that shows that time.
    static Target Showing(TimeSpan time)
    {
        // Formats the time with the culture in use at the moment of the call, as the app does for
        // its own display. Looking only inside the picker button keeps the same time elsewhere on
        // the page from matching.
        return Target::Text(Loca::Culture().Format(DateTime() + time, "t")).Within(Target::Content("PickerButton"));
    }

    // Answers one question and moves on, so two calls in a row set the early and the late time.
    void AnswerTime(TimeSpan time)
    {
        robot->Tap(Target::Content("PickerButton"));
        PickTime(*robot, time);
        robot->Tap("btn_ok");
        robot->Tap("btn_continue");
    }

    void DeleteAccount()
    {
        robot->Tap("btn_delete_account");
        // The page and its popup have a button with the same label. Without the limit to the
        // popup, the second tap could land on the page again.
        robot->Tap(Target("btn_delete_account").Within(Target::Screen("SystemPopup")));
        EnterMailedCode();
    }

    void GoHome()
    {
        // Settles before each look, so that a page still on its way out or in is not mistaken for
        // the present one. Does nothing more when home is already shown.
        for (robot->Settle(); !Robot::Sees("account_short_text"); robot->Settle())
            GoBack();
    }

    /// Has the backend refuse the token, and waits until a renewal has made up for that.
    void ExpectRenewalAfter401()
    {
        server.ExpireTokens();
        // The request serves only to run into the refusal; its result is not used.
        Api::Swagger::UsersApi().ApiV1UsersCurrentGetAsync();
        robot->WaitUntil("a renewal", [this] {
            const auto renewals = server.Https().Requests("POST /api/v1/Login/refresh");
            // The renewal has to have succeeded, not just been sent.
            return !renewals.empty() && renewals.back().status == 200;
        });
        robot->Settle();
        EXPECT_TRUE(Authentication().IsLoggedIn());
    }

    // Looks the record up anew under the present address and returns a copy, so a copy kept from
    // before does not show later changes. Throws KeyNotFoundException when there is no such
    // account.
    Server::Account Known() { return server.AccountOf(account); }

    /// The line below a name field that takes no more, in the language shown.
    static Target NameIsFull()
    {
        return Target::Text(Loca::Get("field_limit_reached").ToString().replace("%count%", "20"));
    }

    // All codes entered during the test, none of which may turn up in the log.
    QStringList codes;
};

TEST_F(AccountTest, ACitizenScientistGoesFromRegistrationToDeletion)
{
    const QString firstPassword = "First-42x";
    const QString secondPassword = "Second-43y";
    // Nobody is registered under this address yet, which is why the test launches the app itself
    // and does not start at home.
    account = "erna@example.org";
    Launch();
    LoginPlayer::Register(*robot, {account, firstPassword});
    Dismiss("registration_complete_popup_text");
    server.FollowMailedLink();
    robot->Tap("btn_continue");
    Dismiss("tutorial_question_skip_text");
    // Both fields that name the participant hold 20 characters, as many as are saved.
    robot->Fill(Field(), "Erna Sommer-Kowalski-Ruiz");
    // "Erna Sommer-Kowalski" is 4 + 1 + 6 + 1 + 8 = 20 characters, so "-Ruiz" is cut off.
    EXPECT_EQ(TextOf(Field()), "Erna Sommer-Kowalski");
    robot->WaitFor(NameIsFull());
    robot->Tap("btn_continue");
    participant->PlayUntil(Target::Content("FinishHeader"));
    robot->Tap("btn_done");
    robot->Tap("tasks_short_text");
    robot->WaitFor(Target::Content("TaskButton"));
    GoHome();

    for (const char* step :
        {"adviser_short_text", "companion_sleep_title", "companion_sleep_naps__topic", "btn_remember"})
        robot->Tap(step);
    robot->WaitFor("btn_remove_from_bookmarks");
    EXPECT_THAT(Known().bookmarks, ElementsAre("companion_sleep_naps__topic"));
    GoHome();

    // Exactly 20 UTF-16 units, with the emoji counting as two, so the field is full and "-Luise"
    // is dropped. The tag, the Hebrew letters and the percent sign have to survive as typed, both
    // on the screen and on the server.
    const QString nickname = "<b>שלום 😀 50% Marie";
    Open("settings");
    robot->Tap("account_setting_nickname");
    robot->Fill(Field(), nickname + "-Luise");
    EXPECT_EQ(TextOf(Field()), nickname);
    robot->WaitFor(NameIsFull());
    EXPECT_FALSE(Robot::Sees(NicknameHeldBack));
    robot->Tap("btn_save_changes");
    robot->WaitFor(Target::Text(nickname).Within(Target::Content("SettingsButton")));
    EXPECT_EQ(Known().name, nickname);

    ChangePassword(firstPassword, secondPassword);
    robot->WaitFor("account_setting_password");
    // Read after the password change, so that the log is searched for the token then in use.
    const QString token = Settings::User().SessionToken();
    EXPECT_TRUE(Known().HasPassword(secondPassword));
    // From here on Known looks under the new address, which the server has only once the code is
    // entered. That is why no check of the record stands between these two calls.
    SendAddress(account = "erna@example.net");
    EnterMailedCode();
    Dismiss("account_settings_email_changed_text");
    robot->WaitFor("account_setting_edit_email_message");
    // A new address starts out unconfirmed again, even though the old one had been confirmed.
    EXPECT_FALSE(Known().isEmailVerified);
    server.FollowMailedLink();
    GoHome();

    Open("notifications");
    robot->Tap("account_settings_notifications_enabled");
    robot->Tap("account_settings_notifications_times");
    AnswerTime(TimeSpan(10, 30, 0));
    AnswerTime(TimeSpan(11, 45, 0));
    robot->WaitFor(Target::Text("11:45").Within(Target::Content("SettingsButton")));
    // The server keeps times with seconds, unlike the page. The switch tapped above was on, so one
    // tap has turned the notifications off.
    EXPECT_EQ(Known().activeFrom, "10:30:00");
    EXPECT_FALSE(Known().notificationsEnabled);
    GoBack();

    robot->Tap("account_bugreport_short_text");
    // The braces would be taken for a placeholder if the text were used as a format, so they have
    // to arrive unchanged.
    robot->Fill(Field(), "It {0} broke");
    robot->Tap("btn_send");
    Dismiss("bug_report_sent_text");
    EXPECT_THAT(server.ReadFile("bug-reports/1/description.txt").toStdString(),
        StartsWith(R"(_erna@example.net wrote:_ \\ {quote}It {0} broke{quote} \\  \\ _Session Information:_)"));
    const QString log = server.ReadFile("bug-reports/1/log.txt");
    // An empty log would pass the search for secrets below, so this shows first that something was
    // logged.
    EXPECT_TRUE(log.contains("APP STARTED"));
    for (const QString& secret : codes + QStringList{firstPassword, secondPassword, token, "Bearer"})
        EXPECT_FALSE(log.contains(secret)) << secret.toStdString();

    robot->Tap("account_settings_short_text");
    DeleteAccount();
    Dismiss("popup_message_account_was_deleted");
    robot->WaitFor("btn_begin");
    // The lookup failing is the proof that the record is gone from the server too.
    EXPECT_THROW(Known(), KeyNotFoundException);
}

TEST_F(AccountTest, TheReminderTimesShowWhatIsSet)
{
    StartAsCitizen();
    Open("notifications");
    robot->Tap("account_settings_notifications_times");
    robot->WaitFor(Showing(TimeSpan(9, 0, 0)));
    EXPECT_TRUE(IsEnabled("btn_continue"));
    // The picker opens at that time, and takes it as it is.
    robot->Tap(Target::Content("PickerButton"));
    const Ref<ScrollTimePicker> picker =
        robot->WaitFor(Target::With<ScrollTimePicker>()).GetComponent<ScrollTimePicker>();
    // The time can be read only when the wheels stand still. The reference is used again for the
    // second opening, so it relies on the picker component outliving its closing.
    robot->WaitUntil("the wheels to rest", [&] { return picker && picker->HasSelectionTime(); });
    EXPECT_EQ(picker->SelectedTime(), TimeSpan(9, 0, 0));
    EXPECT_TRUE(IsEnabled("btn_ok"));
    robot->LetTimePass(0.5); // for the picture, until the button has faded in
    Photograph("reminder-time-picker");
    robot->Tap("btn_ok");
    robot->WaitFor(Showing(TimeSpan(9, 0, 0)));
    // Wheels turned and left without OK are turned back to it.
    robot->Tap(Target::Content("PickerButton"));
    PickTime(*robot, TimeSpan(10, 0, 0));
    robot->PressBack();
    robot->WaitFor(Showing(TimeSpan(9, 0, 0)));
    robot->Tap(Target::Content("PickerButton"));
    robot->WaitUntil("the wheels to rest", [&] { return picker && picker->HasSelectionTime(); });
    EXPECT_EQ(picker->SelectedTime(), TimeSpan(9, 0, 0));
    robot->PressBack();
    robot->Tap("btn_continue");
    robot->WaitFor(Showing(TimeSpan(19, 0, 0)));
    AnswerTime(TimeSpan(20, 15, 0));
    robot->WaitFor(Target::Text(Loca::Culture().Format(DateTime() + TimeSpan(20, 15, 0), "t")));
    // The first time was only looked at and left, and is saved with its old value along with the
    // new second one.
    EXPECT_EQ(Known().activeFrom, "09:00:00");
    EXPECT_EQ(Known().activeTo, "20:15:00");
}

TEST_F(AccountTest, BackOnAReminderTimeGoesBackWithoutAQuestion)
{
    StartAsCitizen();
    Open("notifications");
    robot->Tap("account_settings_notifications_times");
    robot->Tap(Target::Content("PickerButton"));
    robot->WaitFor(Target::Content("TimePicker"));
    // The first step back closes only the picker, and the second leaves the page.
    robot->PressBack();
    robot->Settle();
    EXPECT_FALSE(Robot::Sees(Target::Content("TimePicker")));
    robot->PressBack();
    robot->WaitFor("account_settings_notifications_times");
    EXPECT_FALSE(Robot::Sees("header_skip_onboarding_question"));

    robot->Tap("account_settings_notifications_times");
    robot->Tap("btn_continue");
    robot->WaitFor("notification_late_time_question");
    GoBack();
    robot->WaitFor("account_settings_notifications_times");
    // Going on from the first time sends nothing by itself, so leaving at the second question
    // leaves the server's times as they were.
    EXPECT_THAT(Requests("PUT .*/notifications"), IsEmpty());
    robot->PressBack();
    robot->WaitFor("account_notifications_short_text");
}

TEST_F(AccountTest, WhatTheBackendRefusesIsToldAndChangesNothing)
{
    // Gives the address to another account, so that the change below collides with it.
    server.Change("demo", [](Server::Account& other) { other.userName = other.email = "taken@example.org"; });
    StartAsCitizen();
    Open("settings");
    SendAddress("taken@example.org");
    EnterMailedCode();
    Dismiss("error_code_EmailAlreadyTaken");
    robot->WaitFor("account_setting_edit_email_message");
    EXPECT_EQ(Settings::NonPersistent().Email(), Citizen);
    EXPECT_NE(Settings::User().RefreshToken(), "");
    GoBack();

    ChangePassword("Wrong-11x", "Second-43y");
    Dismiss("changed_to_old_password_text");
    robot->WaitFor("change_password_text");
    // The present password stays for correction, while both fields for the new one are emptied.
    // That leaves the form incomplete and the save button grey.
    EXPECT_EQ(TextOf(Field(0)), "Wrong-11x");
    EXPECT_EQ(TextOf(Field(1)), "");
    EXPECT_EQ(TextOf(Field(2)), "");
    EXPECT_FALSE(IsEnabled("btn_save_changes"));
    Photograph("password-refused");
    EXPECT_TRUE(Known().HasPassword(Password));
    GoBack();

    // One injection covers the three refusals that follow: deleting the account, switching
    // notifications and sending the report.
    server.Https().Inject(Refusal.On("DELETE .*/Subjects/current|PUT .*/notifications|bug-report"));
    DeleteAccount();
    Dismiss("popup_message_account_not_deleted");
    robot->WaitFor("account_setting_email");
    EXPECT_TRUE(Authentication().IsLoggedIn());
    EXPECT_EQ(homeRequests, 0);
    GoHome();

    Open("notifications");
    robot->Tap("account_settings_notifications_enabled");
    Dismiss("error_code_InvalidRequest");
    // The switch has to return to on, as the server did not take the change.
    EXPECT_TRUE(robot->WaitFor(Target::With<Toggle>()).GetComponent<Toggle>()->IsOn());
    GoBack();

    robot->Tap("account_bugreport_short_text");
    robot->Fill(Field(), "It broke");
    robot->Tap("btn_send");
    Dismiss("error_code_InvalidRequest");
    // The text stays in the field, so it need not be typed again.
    EXPECT_EQ(robot->WaitFor(Field()).GetComponent<InputField>()->Text(), "It broke");
}

TEST_F(AccountTest, ANewPasswordBehindACodeHoldsForTheNextLogin)
{
    const QString wanted = "Second-43y";
    StartAsCitizen();
    Open("settings");
    ChangePassword(Password, wanted);
    robot->WaitFor("account_setting_password");
    Photograph("password-changed");
    EXPECT_TRUE(Known().HasPassword(wanted));
    EXPECT_EQ(homeRequests, 0);

    GoHome();
    robot->Tap("account_short_text");
    robot->Tap("btn_logout");
    robot->Tap("btn_yes");
    LoginPlayer::OpenLoginPage(*robot, true);
    // Logging in shows that the new password also works from outside, beyond being stored in the
    // record.
    LoginPlayer::LogIn(*robot, {account, wanted});
    WaitForHome();
}

TEST_F(AccountTest, APasswordThatMeetsAServerProblemIsToldSoAndSentAgainWithoutASecondCode)
{
    const QString wanted = "Second-43y";
    // Notes for each failed response whether its request had announced that it deals with failures
    // itself.
    std::vector<bool> handlesOwnFailure;
    GetEventManager<ApiEvents>().AddListener(
        ApiEvents::FailResponseReceived, this, [&handlesOwnFailure](const ApiResponseArgs& args) {
            handlesOwnFailure.push_back(args.Request()->HandlesOwnFailure());
        });
    StartAsCitizen();
    Open("settings");
    // Only the first attempt fails, so trying again gets through.
    server.Https().Inject(Fault::Fail(503).On("PUT .*/password").Times(1));
    ChangePassword(Password, wanted);
    robot->WaitFor("popup_header_critical_network_error");
    // Leaves time for a wrong message to appear before the test looks for its absence. A server
    // problem must not be told as a wrong password.
    robot->LetTimePass(1.5);
    Photograph("password-server-problem");
    EXPECT_FALSE(Robot::Sees("changed_to_old_password_text"));
    EXPECT_TRUE(Known().HasPassword(Password));

    robot->Tap("try_again");
    robot->WaitFor("account_setting_password");
    EXPECT_TRUE(Known().HasPassword(wanted));
    // A single mail means that the second attempt used the code already entered.
    EXPECT_THAT(server.Mails(), SizeIs(1));
    EXPECT_THAT(handlesOwnFailure, ElementsAre(true));
}

TEST_F(AccountTest, AChangedAddressKeepsTheLogin)
{
    StartAsCitizen();
    Open("settings");
    SendAddress(account = "erika@example.net");
    EnterMailedCode();
    robot->WaitFor("account_settings_email_changed_text");
    // The server sends a new session token along.
    const QString change = server.Https().Requests("PUT .*/profile").back().headers.value("authorization");
    // A missing header would differ from the new token as well, so this makes sure the comparison
    // below has a real token on its left side.
    EXPECT_EQ(change.left(7), "Bearer ");
    EXPECT_NE(change, "Bearer " + Settings::User().SessionToken());
    EXPECT_NE(Settings::User().RefreshToken(), "");
    Photograph("address-changed");
    robot->Tap("btn_ok");
    robot->WaitFor("account_setting_edit_email_message");
    EXPECT_EQ(Known().email, account);
    EXPECT_EQ(homeRequests, 0);
    GoBack();
    robot->WaitFor(Target::Text(account).Within(Target::Content("SettingsButton")));

    CloseApp();
    Launch();
    WaitForHome();
    // The dollar sign leaves requests to /Login/refresh out: a renewal is fine, but a login with a
    // password is not.
    EXPECT_THAT(Requests("POST /api/v1/Login$"), IsEmpty());
    ExpectRenewalAfter401();
}

TEST_F(AccountTest, AnUnconfirmedAddressHoldsThingsUpUntilItsLinkIsOpened)
{
    StartAsCitizen(false);
    Open("settings");
    robot->Tap("account_setting_nickname");
    robot->Tap("btn_go_to_email");
    // The first request for a confirmation mail is refused and the second is let through, so both
    // messages are seen.
    server.Https().Inject(Refusal.On("email-confirmation").Times(1));
    robot->Tap("btn_send_confirmation");
    Dismiss("popup_email_confirmation_fail");
    robot->Tap("btn_send_confirmation");
    Dismiss("account_setting_email_confirmation_sent_text");

    // The user data may have left the name out.
    for (const bool isNameKnown : {true, false}) {
        // Without the stored login name, only the user data can supply one. Refusing that request
        // in the second round leaves the name unknown.
        Settings::NonPersistent().SetLoginName({});
        // Makes sure that the confirmation request read below belongs to this round.
        server.Https().ClearRequests();
        if (!isNameKnown)
            server.Https().Inject(Fault::Fail(403).On("GET .*/Users/current").Times(1));
        robot->Tap("btn_delete_account");
        robot->Tap(Target("btn_delete_account").Within(Target::Screen("SystemPopup")));
        robot->Tap("btn_yes");
        Dismiss("popup_email_confirmation_requested_text");
        const QJsonObject body =
            QJsonDocument::fromJson(server.Https().Requests("email-confirmation").back().body).object();
        // An unknown name has to be left out of the body, not sent as an empty string.
        EXPECT_EQ(body.contains("userName"), isNameKnown);
        EXPECT_EQ(body.value("userName").toString(), isNameKnown ? account : "");
    }
    // Deletion stops at the unconfirmed address, before any code is asked for.
    EXPECT_THAT(Requests("/code"), IsEmpty());
    GoBack();

    robot->Tap("account_bugreport_short_text");
    robot->Tap("btn_close");
    ExpectGreySaying("btn_send", "form_confirm_email_first");
    server.FollowMailedLink();
    // The open page notices the confirmation on its own, without a tap.
    robot->WaitUntilGone("account_setting_email_not_verified");
    EXPECT_TRUE(IsEnabled("btn_send"));
}

TEST_F(AccountTest, TheIssueReportChecksTheAddressAgainAsTheBackendAsks)
{
    StartAsCitizen(false);
    std::vector<Clock::Instant> checks;
    GetEventManager<ApiEvents>().AddListener(ApiEvents::RequestSent, this, [&checks](const ApiRequestArgs& args) {
        if (args.Request()->Resource() == "/api/v1/Users/current" && args.Request()->Http().method == Api::Method::Get)
            checks.push_back(Clock::Now());
    });
    robot->Tap("account_short_text");
    robot->Tap("account_bugreport_short_text");
    robot->Tap("btn_close");
    robot->WaitFor("account_setting_email_not_verified");
    // Drops the checks made while the page opened, so that the gaps start from here.
    checks.clear();
    server.Https().Inject(Fault::Fail(429).On("GET .*/Users/current").WithHeader("Retry-After", "20").Times(2));
    robot->LetTimePass(52);
    std::vector<double> gaps;
    for (size_t i = 1; i < checks.size(); ++i)
        gaps.push_back(Clock::ToSeconds(checks[i] - checks[i - 1]));
    const auto about = [](double seconds) { return AllOf(Ge(seconds), Le(seconds + 0.5)); };
    // The two refusals each ask for 20 seconds, after which the usual 5 return. With a first check
    // 5 seconds in, the others fall at 25, 45 and 50, and the next at 55 lies beyond the 52
    // seconds.
    EXPECT_THAT(gaps, ElementsAre(about(20), about(20), about(5)));
    EXPECT_FALSE(Robot::Sees(Target::Screen("SystemPopup")));
    EXPECT_FALSE(IsEnabled("btn_send"));
}

TEST_F(AccountTest, ANicknameThatWaitsForTheAddressToBeConfirmedSaysSo)
{
    StartAsCitizen(false);
    Open("settings");
    robot->Tap("account_setting_nickname");
    // Closing the popup leaves the field usable, so the name can be typed but not saved.
    robot->Tap(Target("btn_close").Within(Target::Screen("SystemPopup")));
    robot->WaitUntilGone(Target::Screen("SystemPopup"));
    robot->Fill(Field(), "Erika Mustermann");
    EXPECT_FALSE(IsEnabled("btn_save_changes"));
    EXPECT_TRUE(Robot::Sees(NicknameHeldBack));
    Photograph("nickname-held-back");
}

TEST_F(AccountTest, ANicknameFieldThatStopsSaysSoInEitherLanguage)
{
    for (const QString each : {"en-US", "de-DE"}) {
        SCOPED_TRACE(each.toStdString());
        // Set before the start, so each round opens the app in its own language.
        language = each;
        StartAsCitizen();
        Open("settings");
        robot->Tap("account_setting_nickname");
        robot->Fill(Field(), "Erika Mustermann");
        // "Erika Mustermann" has 16 characters and leaves room. The longer name is cut to 16 + 1 +
        // 3 = 20.
        EXPECT_FALSE(Robot::Sees(NameIsFull()));
        robot->Fill(Field(), "Erika Mustermann-Kowalski");
        EXPECT_EQ(TextOf(Field()), "Erika Mustermann-Kow");
        robot->WaitFor(NameIsFull());
        Photograph("nickname-full");
        EXPECT_TRUE(IsEnabled("btn_save_changes"));
        robot->PressKey(Qt::Key_Backspace);
        robot->Settle();
        // With 19 characters the hint goes away. A full name can be saved just as well, so the
        // button is enabled before and after.
        EXPECT_FALSE(Robot::Sees(NameIsFull()));
        EXPECT_TRUE(IsEnabled("btn_save_changes"));
    }
}

TEST_F(AccountTest, TheAddressForTheNextStudyIsChangedOnlyWithACode)
{
    account = Citizen;
    FinishStudy();
    server.Https().Inject(Refusal.On("GET .*/Subjects/citizen-science"));
    StartAsCitizen();
    robot->Tap("btn_continue");
    robot->Tap("btn_yes_please");
    robot->Fill(Field(), account = "erika@example.net");
    robot->Tap("btn_continue");
    EnterMailedCode();
    Dismiss("account_settings_email_changed_text");
    robot->WaitFor("btn_new_study_requested");
    // Found under the new address with the old name, so the account was changed and not replaced.
    EXPECT_EQ(Known().name, "Erika");
}

TEST_F(AccountTest, TheMenuLeadsToLanguageQuestionsInformationAndLogout)
{
    StartAsCitizen();
    Open("faq");
    robot->Tap("faq_003_question");
    robot->WaitFor("faq_003_answer");
    // One step leaves the answer and the next leaves the questions, back to the menu.
    GoBack();
    GoBack();

    robot->Tap("account_information_short_text");
    robot->WaitFor(Target::Text("Version " + Settings::AppInfo().AppVersion()));
    EXPECT_FALSE(Robot::Sees("btn_logout"));
    robot->Tap("info_privacy_notice_title");
    robot->WaitFor("info_privacy_notice_text");
    GoBack();
    robot->Tap("info_data_collection_title");
    robot->Tap("btn_data_collection");
    EnterMailedCode();
    Dismiss("popup_data_collection_text");
    robot->WaitFor("info_data_collection_cs_text");
    // The code came by mail first, so the last mail has to be the one with the data.
    EXPECT_EQ(server.Mails().back().subject, "Your data");
    GoHome();

    // Picks whichever language is not in use, so the test works from either.
    const QString other = language == "de-DE" ? "en-US" : "de-DE";
    Open("settings");
    robot->Tap("account_setting_language");
    robot->Tap("language_select_" + other);
    GoBack();
    robot->WaitFor(Target("language_select_" + other).Within(Target::Content("SettingsButton")));
    EXPECT_EQ(Known().language, other);
    GoBack();
    robot->Tap("btn_logout");
    robot->Tap("btn_yes");
    robot->WaitFor("btn_begin");
}

TEST_F(AccountTest, AStudyParticipantsOptionsLeadToTheirStudy)
{
    // Only citizen scientists confirm their address.
    server.Change(account, [](Server::Account& known) {
        known.email = "demo@example.org";
        known.isEmailVerified = false;
    });
    StartAtHome();
    robot->Tap(Target::Part("OptionsButton"));
    robot->WaitFor("info_imprint_title");
    EXPECT_FALSE(Robot::Sees("info_terms_of_use_title"));
    robot->Tap("info_contact_title");
    robot->WaitFor("info_contact_text");
    Photograph("contact");
    GoBack();
    robot->Tap("info_imprint_title");
    robot->WaitFor("info_imprint_text");
    Photograph("imprint");
    GoBack();

    // The answer succeeds but has no address in it, which the app has to treat as a failure. It
    // happens once, so the second tap opens the report.
    server.Https().Inject(Fault::Fail(200, R"({"firstName": "No", "lastName": "Mail"})").On("contact").Times(1));
    robot->Tap("account_bugreport_title");
    Dismiss("popup_contact_fail_text");
    robot->Tap("account_bugreport_title");
    EXPECT_FALSE(Robot::Sees("account_setting_email_not_verified"));
    robot->Tap("btn_send");
    Dismiss("bug_report_sent_text");
    // The author is given by an address of any form, because a participant's report takes it from
    // the contact data.
    EXPECT_THAT(server.ReadFile("bug-reports/1/description.txt").toStdString(), ContainsRegex("^_\\S+@\\S+ wrote:_ "));

    // The page stays while the data is refreshed for the request.
    robot->Tap("info_data_collection_title");
    robot->Tap("btn_data_collection");
    robot->WaitFor("popup_data_collection_text");
    Photograph("data-requested");
    robot->Tap("btn_ok");
    robot->WaitFor("info_data_collection_study_text");
    EXPECT_EQ(server.Mails().back().subject, "Your data");
    EXPECT_EQ(homeRequests, 0);
    GoBack();

    // Refused with an empty list of errors, so the message cannot come from an error code.
    server.Https().Inject(Fault::Fail(404, R"({"errors": []})").On("request-user-data"));
    robot->Tap("info_data_collection_title");
    robot->Tap("btn_data_collection");
    robot->WaitFor("popup_data_collection_error_no_email_study");
    robot->Tap("btn_ok");
    robot->WaitFor("info_data_collection_study_text");
    GoBack();
    GoBack();
    robot->WaitFor(Box);
    EXPECT_EQ(Settings::NonPersistent().AppState(), AppState::WelcomeScreen);
}

TEST_F(AccountTest, AKeyStoreThatFailsOnceResetsTheAppOnce)
{
    StartAtHome();
    int logouts = 0;
    GetEventManager<AppCycleEvents>().AddListener(AppCycleEvents::UserLoggedOut, this, [&logouts] { ++logouts; });
    // Refuses a single encryption. Writing any preference is enough to meet it, hence the probe.
    device.keyStore->encryptionsToRefuse = 1;
    ZubPrefs::SetInt("probe", 1);
    robot->WaitFor("btn_begin");
    EXPECT_FALSE(Authentication().IsLoggedIn());
    PlayToHome();
    // Counted only after the new login, so that a second reset on the way there would show up.
    EXPECT_EQ(logouts, 1);
    EXPECT_EQ(Settings::User().UserId(), Known().id);

    // The new key was stored, so the next start finds the new login.
    Launch();
    WaitForHome();
}

TEST_F(AccountTest, AKeyStoreThatFailsForGoodIsSaidAndOffersOnlyToClose)
{
    StartAtHome();
    // Unlike the count in the test before, this failure does not wear off, so replacing the key
    // fails too.
    device.keyStore->failure = EncryptionExceptions::KeyStoreException;
    ZubPrefs::SetInt("probe", 1);
    robot->WaitFor("text_device_key_unusable");
    robot->LetTimePass(2);
    EXPECT_THAT(TakeLog(LogType::Error),
        Contains(Truly([](const QString& line) { return line.contains("The device key could not be replaced."); })));
    robot->Tap("btn_close_app");
    EXPECT_TRUE(robot->HasQuit());
}

}
}
