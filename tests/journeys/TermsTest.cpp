#include "app/localization/Loca.h"
#include "journeys/FlowJourney.h"

namespace Quorvane::Veltaro {
namespace {

using namespace testing;

const QString Acceptance = "POST /api/v1/Subjects/current/accept-terms";

class TermsTest : public FlowJourney {
protected:
    void LaunchHavingAccepted(const QString& legal, const QString& security)
    {
        CloseApp();
        RememberLogin();
        server.Change(account, [&](Server::Account& known) {
            known.name = "Erna";
            known.legalTermsVersion = legal;
            known.securityTermsVersion = security;
        });
        Launch();
    }

    /// Before a launch: this device has accepted nothing for the account.
    void ForgetTheAcceptancesHere()
    {
        CloseApp();
        Settings::Initialize();
        Settings::User().SetUserId(server.AccountOf(account).id);
        Settings::User().SetLocallyAcceptedLegalTermsVersion({});
        Settings::User().SetLocallyAcceptedSecurityTermsVersion({});
        Settings::Release();
    }

    /// On the same files and with the server mended: home comes without a question.
    void RestartAtHome()
    {
        CloseApp();
        server.Https().ClearFaults();
        Launch();
        WaitForHome();
    }

    /// Neither has the backend.
    void LaunchHavingAcceptedNothing()
    {
        ForgetTheAcceptancesHere();
        LaunchHavingAccepted("", "");
    }
};

TEST_F(TermsTest, TheFirstTermsNeedEveryTickAndKeepThemWhileOneIsRead)
{
    LaunchHavingAccepted("", "");
    LoginPlayer::TickAllTerms(*robot);
    robot->Tap("i_am_over_eighteen_toggle");
    ExpectGreySaying("btn_continue", "terms_missing_consent");

    robot->Tap("i_accept_terms_of_use_toggle_study");
    robot->WaitFor("info_terms_of_use_text_study");
    GoBack();
    robot->Tap(Target::Part("CloseButton"));
    robot->Tap("btn_read_and_continue");
    EXPECT_FALSE(IsEnabled("btn_continue"));
    EXPECT_FALSE(Robot::Sees(Target::Part("BackButton")));
    EXPECT_THAT(Requests(Acceptance), IsEmpty());

    robot->Tap("i_am_over_eighteen_toggle");
    robot->Tap("btn_continue");
    WaitForHome();
    EXPECT_EQ(Settings::User().LocallyAcceptedSecurityTermsVersion(), "1.0");
}

TEST_F(TermsTest, InALaptopWindowTheFirstTermsShowWholeWithTheirButtons)
{
    options.size = QSize(1280, 720);
    LaunchHavingAccepted("", "");
    robot->WaitFor("btn_continue");
    robot->Settle();
    for (const char* key : {"i_accept_terms_of_use_toggle_study", "i_am_over_eighteen_toggle", "btn_continue"})
        EXPECT_TRUE(ShowsWhole(ControlOf(key))) << key;
    robot->Tap(Target::Part("CloseButton"));
    robot->WaitFor(Target::Screen("SystemPopup"));
}

TEST_F(TermsTest, WhatWasAcceptedIsSentUntilTheBackendHasItAndAskedOnlyOnce)
{
    const auto acceptAll = [this](const Fault& fault) {
        LaunchHavingAcceptedNothing();
        LoginPlayer::TickAllTerms(*robot);
        server.Https().Inject(fault);
        robot->Tap("btn_continue");
        // The participant goes on, and is told that the connection failed.
        robot->WaitFor("popup_header_no_internet");
        WaitForHome();
    };
    const auto expectBothAtTheBackend = [this] {
        robot->WaitUntil("both acceptances at the backend", [this] {
            return server.AccountOf(account).legalTermsVersion == "1.0"
                && server.AccountOf(account).securityTermsVersion == "1.0";
        });
    };

    // A connection that is cut: once it is back, both go by themselves, and the popup closes.
    acceptAll(Fault::Drop().On(Acceptance));
    Photograph("acceptance-cut");
    server.Https().ClearFaults();
    expectBothAtTheBackend();
    robot->Settle();
    EXPECT_FALSE(Robot::Sees(Target::Screen("SystemPopup")));

    // One that hangs for the second, until the app is closed: the next start sends it, and asks nothing.
    robot->Pace().SetWaitsForNetwork(false);
    acceptAll(Fault::Hold().On(Acceptance).Carrying("SecurityTerms"));
    EXPECT_EQ(server.AccountOf(account).securityTermsVersion, "");
    RestartAtHome();
    expectBothAtTheBackend();
}

TEST_F(TermsTest, AnUpdatedVersionThatWasAcceptedIsSentUntilTheBackendHasItAndAskedOnlyOnce)
{
    const auto reaccept = [this](const Fault& fault) {
        ForgetTheAcceptancesHere();
        LaunchHavingAccepted("0.9", "1.0");
        robot->WaitFor("btn_reaccept_legal_terms_agree");
        server.Https().Inject(fault);
        robot->Tap("btn_reaccept_legal_terms_agree");
        // The participant goes on, and is told that the connection failed.
        robot->WaitFor("popup_header_no_internet");
        WaitForHome();
        EXPECT_EQ(Settings::User().LocallyAcceptedLegalTermsVersion(), "1.0");
    };
    const auto expectAtTheBackend = [this] {
        robot->WaitUntil(
            "the acceptance at the backend", [this] { return server.AccountOf(account).legalTermsVersion == "1.0"; });
    };

    // A connection that is cut: once it is back, it goes by itself.
    reaccept(Fault::Drop().On(Acceptance));
    server.Https().ClearFaults();
    expectAtTheBackend();

    // One that hangs until the app is closed: the next start sends it, and asks nothing.
    robot->Pace().SetWaitsForNetwork(false);
    reaccept(Fault::Hold().On(Acceptance));
    EXPECT_EQ(server.AccountOf(account).legalTermsVersion, "0.9");
    RestartAtHome();
    expectAtTheBackend();
}

TEST_F(TermsTest, AnAcceptanceThatTheBackendRefusesIsSentAgainOnlyAfterTheNextLogin)
{
    LaunchHavingAcceptedNothing();
    LoginPlayer::TickAllTerms(*robot);
    server.Https().Inject(Fault::Fail(409, R"({"errors": [{"errorCode": "Unknown", "errorDescription": "Not now"}]})")
                              .On(Acceptance)
                              .Carrying("SecurityTerms")
                              .Times(2));
    robot->Tap("btn_continue");
    robot->WaitFor(Target::Text("Not now"));
    WaitForHome();
    robot->LetTimePass(5);
    EXPECT_THAT(Requests(Acceptance), SizeIs(2));
    EXPECT_EQ(server.AccountOf(account).legalTermsVersion, "1.0");
    EXPECT_EQ(server.AccountOf(account).securityTermsVersion, "");

    // The next login in the same run, and the next start.
    robot->Tap("btn_ok");
    robot->Tap(Target::Part("OptionsButton"));
    robot->Tap("btn_logout");
    robot->Tap("btn_yes");
    LoginPlayer::OpenLoginPage(*robot, false);
    LoginPlayer::LogIn(*robot, {account, Password});
    robot->WaitFor(Target::Text("Not now"));
    EXPECT_THAT(server.Https().Requests(Acceptance, "SecurityTerms"), SizeIs(2));
    CloseApp();
    Launch();
    WaitForHome();
    robot->WaitUntil(
        "the second acceptance", [this] { return server.AccountOf(account).securityTermsVersion == "1.0"; });
}

TEST_F(TermsTest, ARefusedAcceptanceIsNotSentAgainByTheOtherDocumentsTriesInTheSameLogin)
{
    // The updated legal terms are refused; the security terms, accepted next, meet a passing fault twice, so that
    // their own send and two later rounds could each send the legal terms again.
    LaunchHavingAccepted("0.9", "0.9");
    server.Https().Inject(Fault::Fail(503).On(Acceptance).Carrying("SecurityTerms").Times(2));
    server.Https().Inject(Fault::Fail(409, R"({"errors": [{"errorCode": "Unknown", "errorDescription": "Not now"}]})")
                              .On(Acceptance)
                              .Times(1));
    robot->Tap("btn_reaccept_legal_terms_agree");
    robot->WaitFor(Target::Text("Not now"));
    robot->Tap("btn_ok");
    robot->Tap("btn_reaccept_legal_terms_agree");
    WaitForHome();
    robot->WaitUntil("the security terms at the backend",
        [this] { return server.AccountOf(account).securityTermsVersion == "1.0"; });
    const auto security = server.Https().Requests(Acceptance, "SecurityTerms");
    EXPECT_THAT(security, SizeIs(3));
    EXPECT_THAT(Requests(Acceptance), SizeIs(security.size() + 1));

    // The next login sends it again, without a question.
    RestartAtHome();
    robot->WaitUntil(
        "the legal terms at the backend", [this] { return server.AccountOf(account).legalTermsVersion == "1.0"; });
}

TEST_F(TermsTest, ACitizenScientistWhoNeverAcceptedTheTermsGetsTheFirstPage)
{
    account = Citizen;
    // Before the onboarding, and after it.
    for (int launch = 0; launch < 2; ++launch) {
        LaunchHavingAcceptedNothing();
        robot->WaitFor("accept_terms_title");
        EXPECT_FALSE(Robot::Sees("btn_reaccept_legal_terms_agree"));
        LoginPlayer::TickAllTerms(*robot);
        robot->Tap("btn_continue");
        WaitForHome();
        EXPECT_EQ(server.AccountOf(account).legalTermsVersion, "1.0");
        EXPECT_EQ(server.AccountOf(account).securityTermsVersion, "1.0");
    }
}

TEST_F(TermsTest, AMalformedVersionWasNeverAcceptedAndDecliningLogsOut)
{
    LaunchHavingAccepted("1.0", "latest");
    robot->WaitFor("accept_terms_title_study");
    robot->Tap(Target::Part("CloseButton"));
    robot->Tap("btn_logout");
    robot->WaitFor("btn_begin");
    EXPECT_THAT(Requests(Acceptance), IsEmpty());
}

TEST_F(TermsTest, OutdatedTermsAreAcceptedOneAfterTheOther)
{
    LaunchHavingAccepted("0.9", "0.10");
    robot->Tap("reaccept_legal_terms_text_study");
    robot->WaitFor("info_terms_of_use_text_study");
    GoBack();

    // A 403 that gives no reason says nothing and refuses nothing: the acceptance is kept, and sent again by itself
    // while the participant goes on.
    server.Https().Inject(Fault::Fail(403).On(Acceptance).Times(1));
    robot->Tap("btn_reaccept_legal_terms_agree");
    robot->Tap("reaccept_security_terms_text_study");
    robot->WaitFor("info_privacy_notice_text_study");
    EXPECT_FALSE(Robot::Sees(Target::Screen("SystemPopup")));
    EXPECT_EQ(Settings::User().LocallyAcceptedLegalTermsVersion(), "1.0");
    robot->WaitUntil(
        "the legal terms at the backend", [this] { return server.AccountOf("demo").legalTermsVersion == "1.0"; });
    EXPECT_THAT(Requests(Acceptance), SizeIs(2));
    EXPECT_EQ(server.AccountOf("demo").securityTermsVersion, "0.10");
    GoBack();
    robot->Tap("btn_reaccept_legal_terms_agree");
    WaitForHome();

    // What this device has accepted is sent again without a question.
    LaunchHavingAccepted("0.9", "1.0");
    WaitForHome();
    EXPECT_EQ(server.AccountOf("demo").legalTermsVersion, "1.0");
}

TEST_F(TermsTest, WhoDisagreesCanOnlyLeave)
{
    for (const auto& [name, wayOut] : {std::pair{"demo", "btn_close_app"}, {Citizen, "btn_delete_account"}}) {
        account = name;
        LaunchHavingAccepted("1.0", "0.9");
        robot->Tap("btn_reaccept_legal_terms_disagree");
        robot->WaitFor(wayOut);
        robot->Tap("btn_logout");
        robot->Tap("btn_yes");
        robot->WaitFor("btn_begin");
    }
    EXPECT_THAT(Requests(Acceptance), IsEmpty());
    EXPECT_EQ(homeRequests, 0);
}

TEST_F(TermsTest, AStudyWithoutTermsAsksForNone)
{
    server.Https().Inject(Fault::Fail(200, R"({"userName": "demo", "studyInfo": {"id": 1, "termsRequired": false}})")
                              .On("GET /api/v1/Subjects/current$"));
    LaunchHavingAccepted("", "");
    WaitForHome();
    EXPECT_THAT(Requests(Acceptance), IsEmpty());
}

TEST_F(TermsTest, TheStudysLanguageIsChosenBeforeTheTerms)
{
    language = "en-US";
    server.Https().Inject(Fault::Fail(200, R"({"supportedLanguages": ["de-DE"]})").On("GET /api/v1/Studies/1$"));
    LaunchHavingAccepted("", "");
    robot->WaitFor("non_cs_language_selection_text");
    EXPECT_FALSE(Robot::Sees("btn_continue"));
    participant->PlayUntil("accept_terms_title_study");
    EXPECT_EQ(Loca::CurrentLanguageCode(), "de-DE");
    EXPECT_EQ(server.AccountOf("demo").language, "de-DE");
}

}
}
