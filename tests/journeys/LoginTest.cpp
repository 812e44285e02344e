/*
 * Plays whole app runs against a fake backend and checks when a participant is logged in, stays
 * logged in or is logged out. A test arranges stored tokens, expired tokens or injected faults
 * first, then launches, and drives the pages through the robot. It judges the outcome by three
 * things: what the screen shows, what Settings and Authentication() hold, and how many requests of
 * a kind the server received. The counts matter as much as the screens, since a second login or
 * renewal would often look the same to the participant. Faults without Times() last until
 * ClearFaults(), so the place of that call decides which retry gets through.
 */
#include "app/LoginState.h"
#include "host/files/DataFolder.h"
#include "host/files/Files.h"
#include "journeys/FlowJourney.h"
#include "rest/client/Outcome.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/accounts/UsersApi.h"
#include "ui/framework/layers/LayoutManager.h"
#include "ui/kit/base/Globals.h"

#include <QDirIterator>

namespace Quorvane::Veltaro {
namespace {

using namespace testing;

// A pattern for Requests() and for a fault's On(). The login's own path is the beginning of this
// one, which is why the login is written with a closing $ wherever it is counted: without it,
// renewals would count as logins.
const QString Renewal = "POST /api/v1/Login/refresh";
const QString UserData = "GET /api/v1/Subjects/current$";
/// The backend's own refusal of a login; a refusal without its words is no refusal.
const QByteArray LoginRefusal = R"({"errors": [{"errorCode": "Unauthorized"}]})";
// Has no closing $ because it is also compared word for word with the recorded requests, in
// ElementsAre(UserInfo, Renewal, ...).
const QString UserInfo = "GET /api/v1/Users/current";

class LoginTest : public FlowJourney {
protected:
    // Takes no callbacks: the tests use it to let some request meet a dead token, and look only at
    // what the app does about the refusal.
    void SendSomeRequest() { Api::Swagger::UsersApi().ApiV1UsersCurrentGetAsync(); }

    // Covers each place that could keep a login alive: the memory, the stored refresh token, and
    // the default header that would go out with later requests. It waits for the first page
    // itself, so it can follow directly on the event that ends the login.
    void ExpectLoggedOut()
    {
        robot->WaitFor("btn_begin");
        // Gives replies still under way the time to arrive, so that one which brought the login
        // back would be caught by the checks below.
        robot->LetTimePass(1);
        EXPECT_FALSE(Authentication().IsLoggedIn());
        EXPECT_EQ(LoginState::UserId(), std::nullopt);
        EXPECT_EQ(Settings::User().RefreshToken(), "");
        EXPECT_FALSE(Api::Configuration::Default()->DefaultHeader().contains("Authorization"));
    }
};

TEST_F(LoginTest, ANewParticipantLogsInOnceAndLeavesNoSecretBehind)
{
    // Starts in another language than the one chosen below, so that de-DE in the account can only
    // come from the choice.
    language = "en-US";
    Launch();
    robot->Tap(Target::Part("LanguageButton"));
    robot->Tap("language_select_de-DE");
    robot->WaitFor(Target::Text("Wählen Sie Ihre Sprache"));
    GoBack();
    robot->WaitFor(Target::Text("Beginnen"));
    PlayToHome();
    // The backend learns the chosen language after the user data, which the first home screen shows.
    robot->WaitFor(Target::Text("Demo-Studie"));

    const Server::Account known = server.AccountOf("demo");
    EXPECT_EQ(known.language, "de-DE");
    EXPECT_EQ(known.legalTermsVersion, "1.0");
    EXPECT_EQ(known.securityTermsVersion, "1.0");
    EXPECT_EQ(LoginState::UserId(), known.id);
    // Tokens are collected in both runs, because the second start may replace them and the first
    // pair must not be left behind either.
    QStringList secrets{Password, Settings::User().SessionToken(), Settings::User().RefreshToken()};

    homeRequests = 0;
    Launch();
    WaitForHome();
    // Counted over both runs: the second start gets home with the stored tokens and adds no login
    // to the first one's.
    EXPECT_THAT(Requests("POST /api/v1/Login$"), SizeIs(1));
    secrets << Settings::User().SessionToken() << Settings::User().RefreshToken();

    // The log is joined with the content of the stored files, and the two ASSERTs show that both
    // were really gathered. With an empty text the search for secrets would pass without having
    // looked at anything.
    QString kept = (TakeLog(LogType::Log) + TakeLog(LogType::Warning) + TakeLog(LogType::Error)).join('\n');
    ASSERT_TRUE(kept.contains("UserLoggedIn"));
    for (QDirIterator file(DataFolder::Path(), QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
        kept += Files::Read(file.next());
    ASSERT_TRUE(kept.contains("refresh-token"));
    // An empty secret fails here too, since each text contains the empty one. A token that was
    // never stored therefore cannot slip through as not found.
    for (const QString& secret : secrets)
        EXPECT_FALSE(kept.contains(secret));
}

TEST_F(LoginTest, TheNameIsTypedWithoutATapAndTheReturnKeyLogsIn)
{
    Launch();
    LoginPlayer::OpenLoginPage(*robot, false);
    // Typing goes to the field that has the focus, so the test waits for the page to give it to
    // the name by itself. Fill() or a tap here would hide a page that does not.
    WaitForKeyboard(Field(0));
    robot->Input().Type("demo");
    robot->Frame();
    EXPECT_EQ(robot->WaitFor(Field(0)).GetComponent<InputField>()->Text(), "demo");

    // Without a password the key sends nothing, and says what is missing, as a tap on the grey button would.
    robot->Tap(Field(1));
    robot->PressKey(Qt::Key_Return);
    robot->WaitFor(Target("login_missing_password").Within(Target::Screen("SmallNotification")));
    robot->LetTimePass(1);
    // Checked after a second has passed, so that a login sent by the key would have been recorded.
    EXPECT_THAT(Requests("POST /api/v1/Login$"), IsEmpty());
    robot->Fill(Field(1), Password);
    robot->PressKey(Qt::Key_Return);
    robot->WaitUntil("the login", [this] { return Authentication().IsLoggedIn(); });
    EXPECT_THAT(Requests("POST /api/v1/Login$"), SizeIs(1));
}

// Between the reply to the login and the user data the page is still open with both fields filled.
// The held user data stretches this moment, and a tap and the return key each try to log in again.
TEST_F(LoginTest, ASecondTapWhileTheUserDataComesSendsNoSecondLogin)
{
    Launch();
    LoginPlayer::OpenLoginPage(*robot, false);
    server.Https().Inject(Fault::Hold().On(UserData));
    // Goes with the hold: the reply does not come until the fault is cleared, so the robot must
    // not wait for the network in the meantime. Both are undone together below, the hold first.
    robot->Pace().SetWaitsForNetwork(false);
    LoginPlayer::LogIn(*robot, {"demo", Password});
    robot->WaitUntil("the user data is asked for", [this] { return !Requests(UserData).isEmpty(); });
    robot->LetTimePass(1);
    // The page is still there, and a participant who sees nothing happen taps again.
    robot->Tap(Target::Content(Globals::Contents::MainButton));
    robot->WaitFor(Target::Screen("WaitingIndicator"));
    Photograph("second-login-tap");
    robot->PressKey(Qt::Key_Return);
    robot->LetTimePass(1);
    EXPECT_THAT(Requests("POST /api/v1/Login$"), SizeIs(1));
    // The second tap must not ask for the user data again either.
    EXPECT_THAT(Requests(UserData), SizeIs(1));

    server.Https().ClearFaults();
    robot->Pace().SetWaitsForNetwork(true);
    PlayToHome();
    EXPECT_THAT(Requests("POST /api/v1/Login$"), SizeIs(1));
}

TEST_F(LoginTest, InALaptopWindowTheLoginShowsWholeBesideItsBackButton)
{
    // Has to be set before Launch(), which opens the window.
    options.size = QSize(1280, 720);
    Launch();
    LoginPlayer::OpenLoginPage(*robot, false);
    WaitForKeyboard(Field(0));
    EXPECT_TRUE(ShowsWhole(robot->WaitFor("header_login")));
    EXPECT_TRUE(ShowsWhole(ControlOf(Target("btn_login").Nth(1))));
    robot->Tap(Target::Part("BackButton"));
    robot->WaitFor("login_select_study");
}

// The keys are sent while the page is still fading in and its layer blocks input. Typing must
// reach the fields all the same, and what was typed must still be there when the fade has ended.
TEST_F(LoginTest, WhatIsTypedAsTheLoginPageFadesInIsKeptAndTheTabKeyLeadsToThePassword)
{
    Launch();
    robot->Tap("btn_begin");
    robot->Tap("login_select_study");
    const LayoutLayer& pages = *LayoutManager::GetLayer(Globals::Tags::LayoutParent.ForegroundLayout);
    // The page may not exist yet when this is first asked, hence the check for null before its
    // focus is read.
    robot->WaitUntil("the keyboard in the page that comes", [] {
        const SceneObject* field = Field(0).Find();
        return field && field->GetComponent<InputField>()->IsFocused();
    });
    // This and the same check after the typing guard the premise, not the app: if the fade were
    // over before the last key, the test would pass without having tried anything.
    ASSERT_TRUE(pages.IsInputBlocked()) << "The page has come in already.";
    robot->Input().Type("demo");
    robot->Input().Key(Qt::Key_Tab);
    robot->Input().Type(Password);
    ASSERT_TRUE(pages.IsInputBlocked()) << "The keys came after the fade.";
    // The texts are read only after the page has come to rest, since the end of the fade could
    // still reset them.
    robot->Settle();
    Photograph("typed-as-it-came");
    EXPECT_EQ(TextOf(Field(0)), "demo");
    EXPECT_EQ(TextOf(Field(1)), Password);
    robot->PressKey(Qt::Key_Return);
    robot->WaitUntil("the login", [this] { return Authentication().IsLoggedIn(); });
}

TEST_F(LoginTest, AWrongPasswordIsSaidOnceAndRenewsNothing)
{
    // Tokens that are still good stay stored when the start's renewal gets no answer.
    RememberLogin();
    // Only the start's renewal is refused, which leads to the first page instead of home. Later
    // renewals would pass, so one set off by the wrong password would show up in the count below.
    server.Https().Inject(Fault::Fail(403, LoginRefusal).On(Renewal).Times(1));
    Launch();
    LoginPlayer::OpenLoginPage(*robot, false);
    robot->Fill(Field(0), "demo");
    // A name alone does not enable the button.
    EXPECT_FALSE(IsEnabled(Target::Content("MainButton")));

    LoginPlayer::LogIn(*robot, {"demo", "wrong"});
    robot->WaitFor("popup_header_login_failed");
    robot->LetTimePass(1);
    robot->Tap("btn_ok");
    // Time for a second popup to open after the first was closed; there must be none.
    robot->LetTimePass(1);
    EXPECT_FALSE(Robot::Sees(Target::Screen("SystemPopup")));
    EXPECT_FALSE(Authentication().IsLoggedIn());
    // This one is the start's. The refused login must not be taken for an expired token and
    // answered with a renewal.
    EXPECT_THAT(Requests(Renewal), SizeIs(1));

    // The same page takes the right password, with no restart in between.
    LoginPlayer::LogIn(*robot, {"demo", Password});
    WaitForHome();
}

TEST_F(LoginTest, ThePagesBeforeTheLoginExplainAndLeadBack)
{
    Launch();
    robot->Tap("btn_begin");
    robot->Tap("login_select_header_icon");
    robot->WaitFor("login_select_info");
    GoBack();
    robot->Tap("login_select_study");

    // The second round uses a page that was made anew.
    for (const auto& [link, text] :
        {std::pair{"login_forgot_password", "forgot_password_description"}, {"login_details", "popup_details"}}) {
        // Both fields are filled before each link is followed, so that the button is enabled on
        // leaving. After the way back it is grey and misses the name, which shows that the fields
        // are empty again.
        robot->Fill(Field(0), "demo");
        robot->Fill(Field(1), Password);
        EXPECT_TRUE(IsEnabled(Target::Content("MainButton")));
        robot->Tap(link);
        robot->WaitFor(text);
        GoBack();
        robot->WaitFor("login_description");
        ExpectGreySaying(Target::Content("MainButton"), "login_missing_name");
    }
    // With both fields empty the name is asked for first; once it is there, the password is.
    robot->Fill(Field(0), "demo");
    ExpectGreySaying(Target::Content("MainButton"), "login_missing_password");

    // Leads back one page at a time, from the login to the choice of study and on to the first
    // page. Only a further back key there ends the app.
    for (const char* page : {"login_select_study", "btn_begin"}) {
        robot->PressBack();
        robot->WaitFor(page);
        EXPECT_FALSE(robot->HasQuit());
    }
    robot->PressBack();
    EXPECT_TRUE(robot->HasQuit());
}

// The start tries the stored token once and is refused. The new login on the way home then brings
// tokens of its own, so the count stays at one.
TEST_F(LoginTest, ADeadRefreshTokenLeadsToTheLogin)
{
    RememberLogin();
    server.ExpireRefreshTokens();
    Launch();
    robot->WaitFor("btn_begin");
    PlayToHome();
    EXPECT_THAT(Requests(Renewal), SizeIs(1));
}

TEST_F(LoginTest, AGatewaysRefusalsAtTheStartEndNoLoginAndAskToCloseNothing)
{
    RememberLogin();
    // A 401 whose body is a web page and not the backend's list of errors. The status alone must
    // not end the login.
    const QByteArray page = "<html><body>401 Authorization Required</body></html>";
    server.Https().Inject(Fault::Fail(401, page, "text/html").On("GET /api/v1/Version").Times(1));
    server.Https().Inject(Fault::Fail(401, page, "text/html").On(Renewal).Times(2));
    Launch();
    WaitForHome();
    EXPECT_TRUE(Authentication().IsLoggedIn());
    // Two renewals meet the fault and the third goes through, with no tap on the way.
    EXPECT_THAT(Requests(Renewal), SizeIs(3));
    EXPECT_THAT(Requests("POST /api/v1/Login$"), IsEmpty());
}

TEST_F(LoginTest, ARenewalAtTheStartThatGetsNoAnswerIsTriedAgainByItselfAndEndsNoLogin)
{
    RememberLogin();
    server.Https().Inject(Fault::Fail(503).On(Renewal).Times(2));
    Launch();
    robot->WaitFor("popup_header_critical_network_error");
    Photograph("renewal-failed");
    EXPECT_TRUE(Robot::Sees("try_again"));
    EXPECT_FALSE(Robot::Sees("btn_close_app"));
    // The token has to survive the failures, because the next try needs it.
    EXPECT_NE(Settings::User().RefreshToken(), "");
    EXPECT_EQ(homeRequests, 0);
    // Nothing was tapped since the popup opened: the renewal that succeeds closes it and leads
    // home.
    WaitForHome();
    EXPECT_TRUE(Authentication().IsLoggedIn());
    EXPECT_FALSE(Robot::Sees(Target::Screen("SystemPopup")));
    EXPECT_THAT(Requests(Renewal), SizeIs(3));

    // Whoever dismisses the popup finds the first page behind it, and is not asked again while the renewal goes on.
    CloseApp();
    RememberLogin();
    // Lets the count below begin with the second start: four refusals and the renewal that passes
    // make five.
    server.Https().ClearRequests();
    // Four failures instead of two keep the renewal going while the popup is dismissed and the
    // first page is watched for a second. The 503 comes in the backend's own format this time and
    // still counts as passing.
    server.Https().Inject(
        Fault::Fail(503, R"({"errors": [{"errorCode": "ServiceUnavailable"}]})").On(Renewal).Times(4));
    Launch();
    robot->Tap("btn_ok");
    robot->WaitFor("btn_begin");
    robot->LetTimePass(1);
    EXPECT_FALSE(Robot::Sees(Target::Screen("SystemPopup")));
    WaitForHome();
    EXPECT_THAT(Requests(Renewal), SizeIs(5));
}

// A stored name and password, with no tokens, log in at the start and are wiped afterwards.
TEST_F(LoginTest, CredentialsOfAnEarlierInstallationServeOnce)
{
    StartUp();
    // Accepted beforehand, so that no page with terms stands between this login and home, and
    // waiting is enough to get there.
    server.AcceptTerms("demo", "1.0");
    Settings::User().SetLoginName("demo");
    Settings::User().SetPassword(Password);
    Launch();
    WaitForHome();
    // The joined text is empty only if both parts are.
    EXPECT_EQ(Settings::User().LoginName() + Settings::User().Password(), "");
}

// Two requests go out one after the other with the same dead token, with no time passing between
// them. They have to share one renewal instead of starting one each.
TEST_F(LoginTest, AnExpiredTokenIsRenewedOnceAndLogsNobodyOut)
{
    StartAtHome();
    server.ExpireTokens();
    SendSomeRequest();
    Broadcast(this, AppCycleEvents::UpdateUserDataRequested);
    WaitForHome();
    EXPECT_THAT(Requests(Renewal), SizeIs(1));
    // The last of the user data requests is the one sent again with the new token.
    EXPECT_EQ(server.Https().Requests(UserData).back().status, 200);
    EXPECT_TRUE(Authentication().IsLoggedIn());
}

TEST_F(LoginTest, ARenewalPastTheLoginOnlyReplacesTheTokensAndSendsTheRefusedRequestAgain)
{
    StartAtHome();
    for (const AppState state : {AppState::PrepareForExercise, AppState::DoingExercise, AppState::Menu}) {
        SCOPED_TRACE(ToText(state).toStdString());
        Settings::NonPersistent().SetAppState(state);
        // A copy of the old token. The wait below ends when the stored one differs from it, which
        // marks the renewal as done.
        const QString token = Settings::User().SessionToken();
        server.ExpireTokens();
        server.Https().ClearRequests();
        int replies = 0;
        Api::Swagger::UsersApi().ApiV1UsersCurrentGetAsync([&replies] { ++replies; });
        robot->WaitUntil("a new token", [=] { return Settings::User().SessionToken() != token; });
        SendSomeRequest();
        robot->LetTimePass(1);
        // The first request is refused, the token renewed and the request sent again; the fourth
        // entry is the new request, which passes at once with the new token. Index 2 below is thus
        // the repeat.
        EXPECT_THAT(Requests(), ElementsAre(UserInfo, Renewal, UserInfo, UserInfo));
        EXPECT_EQ(server.Https().Requests().at(2).status, 200);
        // The caller hears of the success once and nothing of the refusal before it. The home
        // screen is not loaded again either.
        EXPECT_EQ(replies, 1);
        EXPECT_EQ(homeRequests, 0);
        EXPECT_FALSE(Robot::Sees(Target::Screen("SystemPopup")));
    }
}

TEST_F(LoginTest, ARefusedRenewalEndsTheLoginAtOnceOutsideAnExercise)
{
    StartAtHome();
    server.ExpireTokens();
    server.ExpireRefreshTokens();
    // An exercise goes on until its end loads the user data, and the refusals that follow hear of it at once.
    Settings::NonPersistent().SetAppState(AppState::DoingExercise);
    // The first refusal leads to the only renewal, which is refused. The other two requests end
    // without trying another, and none of the three is sent again: three requests, one renewal.
    for (int request = 0; request < 3; ++request) {
        SendSomeRequest();
        robot->LetTimePass(2);
    }
    EXPECT_THAT(Requests(UserInfo), SizeIs(3));
    EXPECT_THAT(Requests(Renewal), SizeIs(1));
    EXPECT_TRUE(Authentication().IsLoggedIn());

    // Loading the user data is what ends the login now. The refused renewal is remembered, so no
    // second one is sent.
    Broadcast(this, AppCycleEvents::UpdateUserDataRequested);
    ExpectLoggedOut();
    EXPECT_THAT(Requests(Renewal), SizeIs(1));

    // At home nothing that follows could be sent.
    StartAtHome();
    server.ExpireTokens();
    server.ExpireRefreshTokens();
    // With no exercise running, a single refused request is enough.
    SendSomeRequest();
    ExpectLoggedOut();
    EXPECT_THAT(Requests(Renewal), SizeIs(1));
}

TEST_F(LoginTest, OnlyARefusalOfTheLoginEndsItWhenTheUserDataCannotBeLoaded)
{
    // Refuses the user data until the faults are cleared, with the backend's own words. As the
    // renewal is refused in the same way, the login ends before home is ever asked for.
    server.Https().Inject(Fault::Fail(401, LoginRefusal).On(UserData));
    server.Https().Inject(Fault::Fail(401, LoginRefusal).On(Renewal).Times(1));
    Launch();
    LoginPlayer::OpenLoginPage(*robot, false);
    LoginPlayer::LogIn(*robot, {"demo", Password});
    ExpectLoggedOut();
    EXPECT_THAT(Requests(Renewal), SizeIs(1));
    EXPECT_EQ(homeRequests, 0);

    // The backend that fails to answer is asked again, and the login waits for it, as it does for anything that
    // is not the backend's own word: a gateway's 404 or 401, an empty delivery.
    for (const int status : {0, 503, 404, 401, 200}) {
        SCOPED_TRACE(status);
        CloseApp();
        RememberLogin();
        // Removes the lasting refusal from the part above. Without this the first round would meet
        // the backend's words instead of its bare status.
        server.Https().ClearFaults();
        // Has no body, and that makes the difference: the 401 that ended the login above leaves it
        // alone here, and even a 200 counts as a failure when nothing comes with it.
        server.Https().Inject(Fault::Fail(status).On(UserData));
        Launch();
        robot->WaitUntil("the user data", [this] { return !Requests(UserData).isEmpty(); });
        robot->LetTimePass(2);
        EXPECT_TRUE(Authentication().IsLoggedIn());
        EXPECT_NE(Settings::User().RefreshToken(), "");
        EXPECT_EQ(homeRequests, 0);
        EXPECT_TRUE(Robot::Sees("try_again"));
        // Comes before the tap, so that the next try gets through.
        server.Https().ClearFaults();
        // One round is enough to try the other way out of the popup.
        if (status == 200) {
            // Whoever dismisses the popup finds the first page behind it.
            robot->Tap("btn_ok");
            robot->WaitFor("btn_begin");
            EXPECT_TRUE(Authentication().IsLoggedIn());
            PlayToHome();
        } else {
            robot->Tap("try_again");
            WaitForHome();
        }
    }

    // At home the refused request goes once more with a renewed token: a refusal of the request ends no login, a
    // refusal of the renewal does.
    server.Https().ClearRequests();
    // Holds for both attempts: the first is refused, the token is renewed, and the repeat is
    // refused as well.
    server.Https().Inject(Fault::Fail(401, LoginRefusal).On(UserData));
    Broadcast(this, AppCycleEvents::UpdateUserDataRequested);
    robot->WaitUntil("the second refusal", [this] { return Requests(UserData).size() == 2; });
    robot->LetTimePass(1);
    EXPECT_TRUE(Authentication().IsLoggedIn());
    EXPECT_THAT(Requests(Renewal), SizeIs(1));
    server.Https().Inject(Fault::Fail(401, LoginRefusal).On(Renewal).Times(1));
    Broadcast(this, AppCycleEvents::UpdateUserDataRequested);
    ExpectLoggedOut();
    // Two from the first broadcast and one from the second, whose refused renewal leaves nothing
    // to repeat. The renewals add up to two in the same way.
    EXPECT_THAT(Requests(UserData), SizeIs(3));
    EXPECT_THAT(Requests(Renewal), SizeIs(2));
}

TEST_F(LoginTest, ALoginTriedOfflineAfterARefusedConnectionIsTriedAgain)
{
    Launch();
    LoginPlayer::OpenLoginPage(*robot, false);
    server.Https().GoAway();
    SendSomeRequest();
    // The popup of the refused connection is dismissed, and the server is back before the login
    // begins. What is tried next must not suffer from that earlier failure.
    robot->Tap("btn_ok");
    server.Https().ComeBack();

    // The login says itself that there is no connection.
    server.Https().GoAway();
    device.SetNetwork(NetworkReachability::NotReachable);
    LoginPlayer::LogIn(*robot, {"demo", Password});
    robot->WaitFor("popup_message_no_internet");
    robot->LetTimePass(1);
    EXPECT_FALSE(Authentication().IsLoggedIn());
    // Server and device are both back before the tap, as the retry needs them both.
    server.Https().ComeBack();
    device.SetNetwork(NetworkReachability::ReachableViaLocalAreaNetwork);
    robot->Tap("try_again");
    PlayToHome();
    // The server saw only the login that was tried again; the one before could not reach it.
    EXPECT_THAT(Requests("POST /api/v1/Login$"), SizeIs(1));
}

TEST_F(LoginTest, ALogoutClearsThePushTokenAndSparesStoredAnswers)
{
    StartAtHome();
    Settings::Device().SetFirebaseToken("push-1");
    Broadcast(this, AppCycleEvents::FirebaseTokenUpdated);
    // The logout can only be shown to clear a push token that the account already has.
    robot->WaitUntil("the push token", [this] { return server.AccountOf("demo").pushToken == "push-1"; });
    // Kept because the stored pauses are read under this id again after the logout.
    const int userId = Settings::User().UserId();
    Settings::Exercise().SetPausesJson("[1]");

    // Its reply comes too late to matter.
    Broadcast(this, AppCycleEvents::UpdateUserDataRequested);
    // Follows at once, so the user data is still under way when the login ends. Its reply must
    // lead neither home nor to a popup.
    Broadcast(this, AppCycleEvents::RequestUserLogout);
    ExpectLoggedOut();
    EXPECT_FALSE(Robot::Sees(Target::Screen("SystemPopup")));
    EXPECT_EQ(homeRequests, 0);
    EXPECT_EQ(server.AccountOf("demo").pushToken, "");
    Settings::User().SetUserId(userId);
    EXPECT_EQ(Settings::Exercise().PausesJson(), "[1]");
}

// The dangerous order: a request is refused, its renewal is under way, and the participant logs
// out before the new tokens arrive. Storing them then would log the participant in again.
TEST_F(LoginTest, NoRenewalUndoesALogout)
{
    StartAtHome();
    server.ExpireTokens();
    // The server handles the renewal and holds back only the reply. What arrives after the logout
    // is therefore a success with good tokens, not an error.
    server.Https().Inject(Fault::Hold().On(Renewal).AfterHandling());
    robot->Pace().SetWaitsForNetwork(false);
    std::vector<int> heard;
    Api::Swagger::UsersApi().ApiV1UsersCurrentGetAsyncWithHttpInfo(
        {}, [&heard](const Api::ErrorResponse& failure) { heard.push_back(failure.StatusCode()); });
    ASSERT_TRUE(Await([this] { return !Requests(Renewal).isEmpty(); }));
    Broadcast(this, AppCycleEvents::RequestUserLogout);
    ASSERT_TRUE(Await([] { return !Authentication().IsLoggedIn(); }));

    // Lets the reply go. ExpectLoggedOut() then looks for tokens or a header that it might have
    // left.
    server.Https().ClearFaults();
    robot->Pace().SetWaitsForNetwork(true);
    ExpectLoggedOut();
    EXPECT_THAT(Requests(Renewal), SizeIs(1));
    // The request that waited for it hears of its refusal, and is not sent again.
    EXPECT_THAT(heard, ElementsAre(401));
    EXPECT_THAT(Requests(UserInfo), SizeIs(1));
}

TEST_F(LoginTest, ARequestIsSentAgainOnlyUnderTheLoginItWasMadeFor)
{
    StartAtHome();
    // Carrying() limits the fault to demo's change of language; the next participant's own request
    // to the same path passes. Here a late refusal is needed, not a held success.
    Server::Fault held = Server::Fault::Fail(401).On("PUT /api/v1/Users/current").Carrying("de-DE").Times(1);
    // Longer than the test runs, so the refusal comes when ClearFaults() releases it, after the
    // second login.
    held.delay = std::chrono::hours(24);
    server.Https().Inject(held);
    robot->Pace().SetWaitsForNetwork(false);
    int refusals = 0;
    Api::Swagger::UsersApi().ApiV1UsersCurrentPutAsync(
        Api::ChangeUserPreferencesRequest("de-DE"), {}, [&](const auto&) { ++refusals; });
    ASSERT_TRUE(Await([this] { return !Requests("PUT /api/v1/Users/current").isEmpty(); }));

    Broadcast(this, AppCycleEvents::RequestUserLogout);
    robot->WaitFor("btn_begin");
    LoginPlayer::OpenLoginPage(*robot, false);
    LoginPlayer::LogIn(*robot, {"questions", Password});
    PlayToHome();
    server.Https().ClearFaults();
    robot->Pace().SetWaitsForNetwork(true);
    robot->LetTimePass(2);

    // The refusal reaches its caller, and nothing of demo's reaches the next participant's account.
    EXPECT_EQ(refusals, 1);
    // Had the request been sent again with the new participant's token, this would be de-DE. The
    // late refusal also sets off no renewal for the new login.
    EXPECT_EQ(server.AccountOf("questions").language, "en-US");
    EXPECT_THAT(Requests(Renewal), IsEmpty());
}

TEST_F(LoginTest, ALoginWhoseRefreshTokenIsDeadEndsOnce)
{
    StartAtHome();
    server.ExpireTokens();
    server.ExpireRefreshTokens();
    Broadcast(this, AppCycleEvents::UpdateUserDataRequested);
    ExpectLoggedOut();
    // The logout is itself sent with a dead token. Its refusal must start neither a renewal nor a
    // second logout.
    EXPECT_THAT(Requests("DELETE /api/v1/Login"), SizeIs(1));
    EXPECT_THAT(Requests(Renewal), SizeIs(1));
}

TEST_F(LoginTest, ALoginThatGetsNoReplySaysSoAndIsTriedAgain)
{
    Launch();
    LoginPlayer::OpenLoginPage(*robot, false);
    server.Https().Inject(Fault::Drop().On("POST /api/v1/Login$"));
    LoginPlayer::LogIn(*robot, {"demo", Password});
    // Early enough to catch a wrong message that comes before the right one.
    robot->LetTimePass(0.5);
    EXPECT_FALSE(Robot::Sees("popup_header_login_failed")) << "Nothing that was typed is at fault.";
    robot->WaitFor("popup_message_no_internet");
    server.Https().ClearFaults();
    robot->Tap("try_again");
    PlayToHome();
    EXPECT_TRUE(Authentication().IsLoggedIn());
}

TEST_F(LoginTest, AStartDuringAnOutageReachesHomeByItselfSoonAfterTheBackendIsBack)
{
    // Once for all three rows: the stored login has to outlive each outage, or the next start
    // would end at the first page.
    RememberLogin();
    const QByteArray page = "<html><body><h1>503 Service Temporarily Unavailable</h1></body></html>";
    const auto clear = [this] { server.Https().ClearFaults(); };
    // The last is a renewal that goes through, and the user data that does not. Each but the first is counted at the
    // request that it tries again.
    const std::tuple<Action, Action, const char*, QString> outages[] = {
        {[this] { server.Https().GoAway(); }, [this] { server.Https().ComeBack(); }, "popup_header_no_internet", ""},
        {[&] { server.Https().Inject(Fault::Fail(503, page, "text/html")); }, clear,
            "popup_header_critical_network_error", "GET /api/v1/Version"},
        {[this] { server.Https().Inject(Fault::Fail(503).On(UserData)); }, clear, "popup_header_critical_network_error",
            UserData},
    };
    int row = 0;
    for (const auto& [cut, restore, says, tried] : outages) {
        SCOPED_TRACE(++row);
        homeRequests = 0;
        // Each row counts only its own tries, and CloseApp() at the end gives the next one a start
        // of its own.
        server.Https().ClearRequests();
        cut();
        Launch();
        robot->WaitFor(says);
        robot->LetTimePass(150);
        Photograph("outage-" + QString::number(row));
        EXPECT_EQ(homeRequests, 0);
        EXPECT_TRUE(Robot::Sees(says));
        EXPECT_TRUE(Robot::Sees("try_again"));
        EXPECT_FALSE(Robot::Sees("btn_close_app"));
        // At the growing pace: half a second, then twice as long each time, up to half a minute.
        if (!tried.isEmpty()) {
            // With waits of 0.5, 1, 2, 4, 8, 16 and then 30 seconds, the tries after the first
            // fall near 0.5, 1.5, 3.5, 7.5, 15.5, 31.5, 61.5, 91.5 and 121.5. That makes about ten
            // in 150 seconds. Fewer than five would mean giving up, more than fourteen a pace that
            // does not grow.
            EXPECT_THAT(Requests(tried), SizeIs(AllOf(Ge(5U), Le(14U))));
        }

        restore();
        const Clock::Instant back = Clock::Now();
        WaitForHome();
        // In the worst case the longest wait has just begun when the backend returns. The five
        // seconds on top are for the requests that still lead home.
        EXPECT_LE(Clock::ToSeconds(Clock::Now() - back), Api::RetryPace::LongestSeconds + 5);
        EXPECT_FALSE(Robot::Sees(Target::Screen("SystemPopup")));
        CloseApp();
    }
}

TEST_F(LoginTest, AGatewaysPageDuringAnOutageNeverAsksToCloseTheApp)
{
    const QByteArray page = "<html><body><h1>Bad Gateway</h1><hr>nginx</body></html>";
    const auto expectServerProblem = [this](const QString& picture) {
        robot->WaitFor("popup_header_critical_network_error");
        robot->LetTimePass(0.2);
        Photograph(picture);
        EXPECT_TRUE(Robot::Sees("try_again"));
        EXPECT_FALSE(Robot::Sees("btn_close_app"));
    };
    // Two failures open the popup, and the next try passes, so that the login page can be reached.
    server.Https().Inject(Fault::Fail(503, page, "text/html").On("GET /api/v1/Version").Times(2));
    Launch();
    expectServerProblem("gateway-start");

    LoginPlayer::OpenLoginPage(*robot, false);
    // The refusal answers the login itself, yet must not be shown as a wrong name or password.
    server.Https().Inject(Fault::Fail(429, page, "text/html").On("POST /api/v1/Login$").Times(1));
    LoginPlayer::LogIn(*robot, {"demo", Password});
    expectServerProblem("gateway-login");
    EXPECT_FALSE(Robot::Sees("popup_header_login_failed"));
    robot->Tap("try_again");
    PlayToHome();

    // Without On() it meets whatever is sent, until it is cleared just before the tap.
    server.Https().Inject(Fault::Fail(500, page, "text/html"));
    Broadcast(this, AppCycleEvents::UpdateUserDataRequested);
    expectServerProblem("gateway-home");
    server.Https().ClearFaults();
    robot->Tap("try_again");
    robot->LetTimePass(1);
    // What follows needs a free screen, since a popup left over from here would be mistaken for
    // the next one.
    if (Robot::Sees(Target::Screen("SystemPopup")))
        Robot::GiveUp("a popup stays");

    // A gateway that answers 401 to everything, the renewal too, ends no login.
    server.Https().Inject(Fault::Fail(401, page, "text/html").Times(4));
    SendSomeRequest();
    robot->WaitUntil("the renewal", [this] { return !Requests(Renewal).isEmpty(); });
    robot->LetTimePass(2);
    EXPECT_TRUE(Authentication().IsLoggedIn());
    EXPECT_FALSE(Robot::Sees("btn_close_app"));
    server.Https().ClearFaults();
    robot->Tap("try_again");
    robot->LetTimePass(1);
    if (Robot::Sees(Target::Screen("SystemPopup")))
        Robot::GiveUp("a popup stays");

    // The backend ends the login: its refusals, the logout's among them, open nothing over the first page.
    server.Https().Inject(Fault::Fail(401, LoginRefusal));
    SendSomeRequest();
    ExpectLoggedOut();
    // Leaves time for the refusal of the logout to come in after the first page is shown.
    robot->LetTimePass(2);
    EXPECT_FALSE(Robot::Sees(Target::Screen("SystemPopup")));
}

TEST_F(LoginTest, AForgottenPasswordIsResetByMail)
{
    Launch();
    LoginPlayer::OpenLoginPage(*robot, true);
    robot->Tap("login_forgot_password");
    robot->WaitFor("forgot_password_description_cs");
    // An address without a dot after the @ keeps the button grey.
    robot->Fill(Field(), "citizen@example");
    EXPECT_FALSE(IsEnabled("forgot_password_send_btn"));
    robot->Fill(Field(), Citizen);
    robot->Tap("forgot_password_send_btn");
    robot->WaitFor(Target::Text(Citizen).Within(Target::Screen("SystemPopup")));
    // One tap, one mail.
    EXPECT_THAT(server.Mails(), SizeIs(1));
    robot->Tap("btn_ok");
    robot->WaitFor("login_description_cs");
}

}
}
