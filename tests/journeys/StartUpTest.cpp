/*
 * Follows the app from launch to the AppStarted event, through the version check, the translation
 * table and its cache, damaged files, outages and refused certificates. A listener counts
 * AppStarted, and the tests compare that count with the popups on show, the requests the server
 * recorded and the files left on disk. Faults injected into the server last until they are used up
 * or cleared, and a launch does not reset the count. Tests that start the app several times
 * therefore have to set such state back themselves.
 */
#include "app/events/AppCycleEvents.h"
#include "app/settings/Settings.h"
#include "exercise/model/ExerciseDefinition.h"
#include "exercise/run/queue/AnswerStepObserver.h"
#include "foundation/events/EventManager.h"
#include "host/files/DataFolder.h"
#include "host/files/Files.h"
#include "host/localization/Localization.h"
#include "rest/client/ApiEvents.h"
#include "rest/client/RemoteCertificateValidator.h"
#include "rest/endpoints/Swagger.h"
#include "screens/flow/AuthenticationObserver.h"
#include "screens/flow/network/RetryByItself.h"
#include "support/journey/Journey.h"

namespace Quorvane::Veltaro {
namespace {

using namespace testing;

// Serves as a pattern for faults and lookups and, inside ElementsAre, as the exact text of a
// recorded request, so it has to stay free of pattern characters.
const QString VersionRequest = "GET /api/v1/Version";
const QString TableRequest = "GET /api/v1/Localization/ui";
// The closing $ keeps out longer paths that begin the same way.
const QString LoginRequest = "POST /api/v1/Login$";

// Matches a text that contains the given words. The empty description lets gMock word the failure
// message from the matcher's name and parameter.
MATCHER_P(Says, words, "")
{
    return arg.contains(QString(words));
}

class StartUpTest : public Journey {
protected:
    StartUpTest()
    {
        // Registered in the constructor, so it is in place before a test body launches anything.
        // It stays through relaunches: two launches in one test bring the count to 2.
        GetEventManager<AppCycleEvents>().AddListener(AppCycleEvents::AppStarted, this, [this] { ++starts; });
    }

    void WaitForStart()
    {
        // Waits for exactly one start, so a test that has already seen one must set the count to 0
        // before it launches again.
        robot->WaitUntil("AppStarted", [this] { return starts == 1; });
    }

    void ExpectNoStart()
    {
        // The five seconds give a late start the chance to show itself; checking at once would
        // prove little.
        robot->LetTimePass(5);
        EXPECT_EQ(starts, 0);
        EXPECT_EQ(Settings::NonPersistent().AppState(), AppState::AppInitialization);
    }

    void ExpectOnlyClosing()
    {
        ExpectNoStart();
        robot->Tap("btn_close_app");
        EXPECT_TRUE(robot->HasQuit());
        // The popup stays even after quitting, so nothing behind it comes within reach.
        EXPECT_TRUE(Robot::Sees("btn_close_app"));
    }

    // A successful reply to the version check with the given bounds. It is used up after one
    // request, and later checks get the server's own answer unless the caller changes the number
    // of times.
    static Fault Versions(const QString& minimum, const QString& current)
    {
        const QString body = R"({"minSupportedVersion": "%1", "currentVersion": "%2"})";
        return Fault::Fail(200, body.arg(minimum, current).toUtf8()).On(VersionRequest).Times(1);
    }

    // The table must have been requested at least once before this is called, as back() needs an
    // element.
    QString LastTagSent() { return server.Https().Requests(TableRequest).back().Header("If-None-Match"); }
    static QString CachePath() { return DataFolder::Path("loca.csv"); }

    int starts = 0;
};

TEST_F(StartUpTest, FetchesTheTranslationsOnceAndThenTakesThemFromTheCache)
{
    StartUp();
    EXPECT_EQ(starts, 1);
    EXPECT_THAT(Requests(), ElementsAre(VersionRequest, TableRequest));
    // With no table on the device yet, the tag names version 0, quotes included.
    EXPECT_EQ(LastTagSent(), R"("0")");
    EXPECT_TRUE(Files::Exists(DataFolder::Path("device.txt")));
    EXPECT_THAT(Files::List(DataFolder::Path(), "*.ZubPrefs"), SizeIs(2));
    const qint64 version = Settings::Device().CurrentLocalizationVersion();
    EXPECT_NE(version, 0);

    // The server knows nothing of this row. It can be translated after the next start only if the
    // app reads the cached file and does not replace it.
    Files::Write(CachePath(), Files::Read(CachePath()) + "only_cached,Text,,Yes,Yes\n");
    StartUp();
    EXPECT_EQ(LastTagSent(), Format(R"("{0}")", version));
    EXPECT_EQ(server.Https().Requests(TableRequest).back().status, 304);
    EXPECT_EQ(Localization::Translate("only_cached"), "Yes");
}

TEST_F(StartUpTest, GoesOnWithItsCacheWhateverComesInPlaceOfTheTable)
{
    StartUp();
    const QByteArray cache = Files::Read(CachePath()) + "only_cached,Text,,Yes,Yes\n";
    const qint64 version = Settings::Device().CurrentLocalizationVersion();
    Files::Write(CachePath(), cache);

    // A foreign page with status 200, an empty 200, a server error and a cut connection: a good
    // status alone must not be enough to overwrite the cache.
    for (const Fault& fault : {Fault::Fail(200, "<html>Log in to the hotel's Wi-Fi</html>", "text/html"),
             Fault::Fail(200), Fault::Fail(500), Fault::Drop()}) {
        SCOPED_TRACE(fault.reply->status);
        // These faults have no limit on their number, so the previous one would otherwise still be
        // in force.
        server.Https().ClearFaults();
        server.Https().Inject(fault.On(TableRequest));
        StartUp();
        robot->LetTimePass(2);
        EXPECT_FALSE(Robot::Sees(Target::Screen("SystemPopup")));
        EXPECT_EQ(Files::Read(CachePath()), cache);
        EXPECT_EQ(Settings::Device().CurrentLocalizationVersion(), version);
        EXPECT_EQ(Localization::Translate("only_cached"), "Yes");
    }
}

TEST_F(StartUpTest, AsksForTheWholeTableWhenTheCacheIsDamagedOrGone)
{
    StartUp();
    const QByteArray cache = Files::Read(CachePath());
    for (const Action& damage :
        {Action([] { Files::Write(CachePath(), "<html>"); }), Action([] { Files::Delete(CachePath()); })}) {
        damage();
        StartUp();
        // The settings still hold the version of the lost table. Sending that would bring a 304
        // and no table, so the app has to fall back to 0.
        EXPECT_EQ(LastTagSent(), R"("0")");
        EXPECT_EQ(Files::Read(CachePath()), cache);
    }
}

TEST_F(StartUpTest, StartsOnDamagedFilesAndSaysWhyItReset)
{
    StartUp();
    // The length is given because the bytes contain a zero, at which a plain C string would end
    // after two of the 14.
    for (const QByteArray& content : {QByteArray(), QByteArray("\xff\xfe\0\"garbage\n=,", 14)}) {
        CloseApp();
        // The two named files are added so that they are damaged even if the listing lacks them.
        for (const QString& path : Files::List(DataFolder::Path())
                + QStringList{DataFolder::Path("user.txt"), DataFolder::Path("exercise.txt")})
            Files::Write(path, content);
        // Takes away the earlier warnings, so that the one found below comes from this start.
        TakeLog(LogType::Warning);
        StartUp();
        EXPECT_THAT(TakeLog(LogType::Warning), Contains(Says("Settings Initialization failed! - Force Resetting!")));
        EXPECT_TRUE(Settings::Initialized());
    }
    StartUp();
    // A reset must leave files that the next start can read; otherwise the warning would come back
    // each time.
    EXPECT_THAT(TakeLog(LogType::Warning), Not(Contains(Says("Force Resetting"))));
}

TEST_F(StartUpTest, WaitsForTheNetworkAndGoesOnByItselfOnceItIsBack)
{
    const auto setReachability = [this](NetworkReachability kind) { device.reachability->kind = kind; };
    const std::pair<Action, Action> outages[] = {
        {[this] { server.Https().GoAway(); }, [this] { server.Https().ComeBack(); }},
        // The ping still reaches the server on this machine, but the device knows of no link.
        {[=] { setReachability(NetworkReachability::NotReachable); },
            [=] { setReachability(NetworkReachability::ReachableViaLocalAreaNetwork); }},
    };
    // Each outage starts from a clean count and an empty request list, since both are checked for
    // this launch alone.
    for (const auto& [cut, restore] : outages) {
        starts = 0;
        server.Https().ClearRequests();
        cut();
        Launch();
        robot->WaitFor("popup_header_no_internet");
        EXPECT_FALSE(Robot::Sees("btn_ok"));
        // Trying again at once asks the same.
        robot->Tap("try_again");
        robot->WaitFor("popup_header_no_internet");
        ExpectNoStart();
        EXPECT_THAT(Requests(), IsEmpty());

        // From here on nothing is tapped: the app has to notice the link by itself, start, and
        // close its popup.
        restore();
        WaitForStart();
        EXPECT_FALSE(Robot::Sees(Target::Screen("SystemPopup")));
    }
}

TEST_F(StartUpTest, AKeyStoreThatKeepsNoKeyIsSaidAndNothingBegins)
{
    device.keyStore->failure = EncryptionExceptions::KeyStoreException;
    Launch();
    robot->WaitFor("text_device_key_unusable");
    robot->LetTimePass(5);
    EXPECT_EQ(starts, 0);
    EXPECT_THAT(TakeLog(LogType::Warning), Contains(Says("Force Resetting")));
    // Without a usable key nothing may leave the device or be written to it, neither the
    // preference files nor user.txt.
    EXPECT_THAT(Requests(), IsEmpty());
    EXPECT_THAT(Files::List(DataFolder::Path(), "*.ZubPrefs"), IsEmpty());
    EXPECT_FALSE(Files::Exists(DataFolder::Path("user.txt")));
    robot->Tap("btn_close_app");
    EXPECT_TRUE(robot->HasQuit());
    EXPECT_TRUE(Robot::Sees("btn_close_app"));
}

TEST_F(StartUpTest, AKeyThatIsStoredAtTheSecondTryKeepsAllOfTheFirstRun)
{
    account = "fade";
    const auto firstSession = [this] { return server.AccountOf(account).sessions.at(0); };
    // The first encryption is refused and the next goes through. The counter at 0 further down
    // shows that the refusal really took place.
    device.keyStore->encryptionsToRefuse = 1;
    // Fails every upload of answers until the faults are cleared, so the answers have to wait on
    // the device for the second run.
    server.Https().Inject(Fault::Fail(503).On("POST .*/answers/"));
    Launch();
    participant->PlayUntil(Target("assignment_results_pending_popup_text"));
    EXPECT_EQ(device.keyStore->encryptionsToRefuse, 0);
    EXPECT_THAT(TakeLog(LogType::Warning), Contains(Says("Force Resetting")));
    EXPECT_THAT(firstSession().answers, IsEmpty());
    EXPECT_THAT(Requests(LoginRequest), SizeIs(1));

    // The login and the waiting answers are read with the key that the first run stored.
    CloseApp();
    server.Https().ClearFaults();
    server.Https().ClearRequests();
    // Drops the errors of the first run, whose uploads failed on purpose; the check at the end is
    // about the second run only.
    TakeLog(LogType::Error);
    Launch();
    robot->WaitUntil("the session's end", [&] { return firstSession().state == "Finished"; });
    EXPECT_EQ(firstSession().answers.size(), 5);
    // No second login: the first run's login was read back from the device.
    EXPECT_THAT(Requests(LoginRequest), IsEmpty());
    EXPECT_THAT(TakeLog(LogType::Error), IsEmpty());
}

TEST_F(StartUpTest, WarnsOfMobileData)
{
    device.SetNetwork(NetworkReachability::ReachableViaCarrierDataNetwork);
    Launch();
    robot->WaitFor("popup_mobile_data_text");
    robot->Tap("btn_settings_wifi");
    EXPECT_EQ(device.wifiSettings->timesOpened, 1);
    // After the settings were opened, the start comes by itself between 2.8 and 2.8 + 0.4 = 3.2
    // seconds of waiting, and nothing is requested before.
    robot->LetTimePass(2.8);
    EXPECT_THAT(Requests(), IsEmpty());
    robot->LetTimePass(0.4);
    EXPECT_EQ(starts, 1);

    Launch();
    robot->Tap("btn_continue");
    robot->LetTimePass(0.2);
    // Choosing to continue skips that wait: 0.2 seconds are enough. The count was not set back, so
    // the second start makes it 2.
    EXPECT_EQ(starts, 2);
}

TEST_F(StartUpTest, StartsWithinTheBackendsRangeOfVersions)
{
    // The app counts as 1.0.0 in these tests, as the tester's case shows by allowing that version
    // alone, and it lies between these bounds.
    server.Https().Inject(Versions("0.9.12", "1.10.0"));
    Launch();
    WaitForStart();
}

TEST_F(StartUpTest, AsksForAnUpdate)
{
    // The minimum is one patch level above the app's 1.0.0, which is enough to shut it out.
    server.Https().Inject(Versions("1.0.1", "1.1.0"));
    Launch();
    robot->WaitFor("please_update_text");
    ExpectOnlyClosing();
}

TEST_F(StartUpTest, LetsATesterTakeAnUnreleasedAppToTheTestingBackend)
{
    // The newest version known here, 0.9.9, is below the app's 1.0.0, which makes the app too new.
    // The second fault answers only under the testing path, where 1.0.0 is both minimum and
    // current.
    server.Https().Inject(Versions("0.1.0", "0.9.9"));
    server.Https().Inject(Versions("1.0.0", "1.0.0").On("GET /testing/api/v1/Version"));
    Launch();
    Api::Swagger::TestingBasePath = server.Url() + "/testing";
    robot->WaitFor("App is too new");
    ExpectNoStart();
    robot->Tap("I am a Tester");
    WaitForStart();
    // The version is checked anew at the testing backend, and the table is fetched only there.
    EXPECT_THAT(
        Requests(), ElementsAre(VersionRequest, Says("/testing/api/v1/Version"), Says("/testing/api/v1/Localization")));
}

TEST_F(StartUpTest, WarnsThatABuildForTestersMustNotBeReleased)
{
    for (const QString environment : {"Testing", "Development", "Production"}) {
        CloseApp();
        // The shipped table is shared, so the app reads this too.
        AppInfoSettings().Table().Set(SettingsBase::VALUE, "end-point", environment);
        Launch({.isTestScene = true});
        robot->LetTimePass(1);
        // Both testing environments must show the banner, and production must not.
        EXPECT_EQ(Robot::Sees("For Testing!"), environment != "Production") << environment.toStdString();
    }
}

TEST_F(StartUpTest, RefusesAServerThatItDoesNotTrust)
{
    options.trustedCertificate.reset();
    Launch();
    robot->WaitFor("unsecure_connection_header");
    ExpectOnlyClosing();
    // The connection is refused before any request gets through to the server.
    EXPECT_THAT(Requests(), IsEmpty());
}

TEST_F(StartUpTest, ARefusedCertificateInterruptsNoTrials)
{
    Launch({.isTestScene = true});
    robot->LetTimePass(1);
    // Raises the refusal directly, without a server, so that the same event can be sent during an
    // exercise and after it.
    const auto refuse = [] { Api::RemoteCertificateValidator::Refused()("popup_message_connection_refused"); };
    // A current exercise is what holds the popup back; once it is cleared, the same refusal shows.
    ExerciseDefinition::CreateDummy({std::make_shared<FadeLearningStep>(Api::FadeStepResponse())});
    refuse();
    EXPECT_FALSE(Robot::Sees("unsecure_connection_header"));
    ExerciseDefinition::ClearCurrentExercise();
    refuse();
    EXPECT_TRUE(Robot::Sees("unsecure_connection_header"));
}

TEST_F(StartUpTest, TriesAFailedVersionCheckAgainByItself)
{
    const QByteArray maintenance = R"({"errors": [{"errorCode": "Maintenance", "errorDescription": "Back soon"}]})";
    const std::pair<Fault, const char*> faults[] = {
        {Fault::Fail(503, maintenance), "Back soon"},
        {Fault::Fail(502), "popup_header_critical_network_error"},
        {Versions("one", "two"), "popup_message_unknown_error"},
        {Fault::Fail(200, "<html>"), "popup_message_unknown_error"},
    };
    for (const auto& [fault, says] : faults) {
        SCOPED_TRACE(fault.reply->body.toStdString());
        starts = 0;
        server.Https().ClearRequests();
        // Replaces the single use that Versions sets. Two checks fail and the third succeeds,
        // hence the three requests below; the fault is then used up and does not reach the next
        // case.
        server.Https().Inject(fault.On(VersionRequest).Times(2));
        Launch();
        robot->WaitFor(Target(says));
        EXPECT_TRUE(Robot::Sees("try_again"));
        EXPECT_FALSE(Robot::Sees("btn_ok"));
        EXPECT_FALSE(Robot::Sees("btn_close_app"));
        WaitForStart();
        EXPECT_FALSE(Robot::Sees(Target::Screen("SystemPopup")));
        EXPECT_THAT(Requests(VersionRequest), SizeIs(3));
    }

    // A backend that asks for a long pause gets it, unless the participant tries again.
    starts = 0;
    // Asks for an hour's pause. Twenty seconds without a start show that the app keeps to it, and
    // the tap that it can be cut short.
    server.Https().Inject(Fault::Fail(503).WithHeader("Retry-After", "3600").On(VersionRequest).Times(1));
    Launch();
    robot->WaitFor("try_again");
    robot->LetTimePass(20);
    EXPECT_EQ(starts, 0);
    robot->Tap("try_again");
    WaitForStart();

    // Tapped as soon as it is back, it asks no more than once a second.
    starts = 0;
    server.Https().ClearRequests();
    // Has no limit, so every check fails until the faults are cleared below.
    server.Https().Inject(Fault::Fail(502).On(VersionRequest));
    Launch();
    robot->WaitFor("try_again");
    const Clock::Instant from = Clock::Now();
    const size_t before = Requests(VersionRequest).size();
    for (int tap = 0; tap < 10; ++tap) {
        robot->WaitFor("try_again");
        robot->Tap("try_again");
    }
    robot->WaitFor("try_again");
    const double seconds = Clock::ToSeconds(Clock::Now() - from);
    // One request may fall at the very start of the span, hence the + 1. With a spacing of one
    // second and 10.4 seconds gone by, the ten taps may cause at most 10 + 1 = 11 requests.
    EXPECT_LE(Requests(VersionRequest).size() - before, size_t(seconds / RetryByItself::SOONEST_TRY_AGAIN_SECONDS) + 1);
    server.Https().ClearFaults();
    robot->Tap("try_again");
    WaitForStart();
}

TEST_F(StartUpTest, KeepsAskingWhileTheVersionRequestGetsNoReply)
{
    server.Https().Inject(Fault::Drop());
    Launch();
    robot->WaitFor("popup_header_no_internet");
    ExpectNoStart();
    // The five seconds spent in ExpectNoStart leave room for the repeated checks counted here.
    EXPECT_THAT(Requests(VersionRequest), SizeIs(testing::Gt(2)));
    EXPECT_THAT(Requests(TableRequest), IsEmpty());
}

TEST_F(StartUpTest, AVersionCheckThatIsRefusedForGoodCanOnlyClose)
{
    server.Https().Inject(Fault::Fail(404, R"({"errors": [{"errorCode": "NotFound"}]})").On(VersionRequest));
    Launch();
    robot->WaitFor("popup_header_default_error");
    EXPECT_FALSE(Robot::Sees("try_again"));
    ExpectOnlyClosing();
    // Unlike the 5xx replies, a 404 is final: still a single request after the five seconds that
    // ExpectOnlyClosing lets pass.
    EXPECT_THAT(Requests(VersionRequest), SizeIs(1));
}

// The observers take a while to make, and the first requests need not wait for them.
TEST_F(StartUpTest, MakesTheObserversWhileTheTranslationsAreUnderWay)
{
    // Optional, so that a request or reply that never came is told apart from one that found no
    // observers; an empty value equals neither true nor false.
    std::optional<bool> wereThereAtRequest;
    std::optional<bool> wereThereAtReply;
    // The version check raises the same events and has to be left out.
    const auto isTable = [](const auto& args) { return args.Request()->Resource() == "/api/v1/Localization/ui"; };
    const auto areThere = [] { return AuthenticationObserver::HasInstance() && AnswerStepObserver::HasInstance(); };
    auto& events = GetEventManager<ApiEvents>();
    events.AddListener(ApiEvents::RequestSent, this, [&](const ApiRequestArgs& args) {
        if (isTable(args))
            wereThereAtRequest = areThere();
    });
    events.AddListener(ApiEvents::SuccessResponseReceived, this, [&](const ApiResponseArgs& args) {
        if (isTable(args))
            wereThereAtReply = areThere();
    });
    StartUp();
    EXPECT_EQ(wereThereAtRequest, false);
    EXPECT_EQ(wereThereAtReply, true);
    EXPECT_EQ(starts, 1);
}

TEST_F(StartUpTest, ATestSceneStopsShortOfAppStarted)
{
    Launch({.isTestScene = true});
    robot->LetTimePass(1);
    // The scene gets as far as the state before login, but the event is not sent.
    EXPECT_EQ(Settings::NonPersistent().AppState(), AppState::BeforeLogIn);
    EXPECT_EQ(starts, 0);
}

TEST_F(StartUpTest, LooksAfterTheDevicesServices)
{
    device.crashReports->status = DependencyStatus::Unavailable;
    StartUp();
    // Exactly one error: the missing service is reported once, and the start goes on without it.
    EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(Says("Unavailable")));
    DeviceServices& services = DeviceServices::Current();
    EXPECT_EQ(services.usageAnalytics, (UsageAnalytics{false, false, false, false, false}));

    services.lowMemory();
    services.pushMessages.tokenReceived("secret-push-token");
    // Both logs are joined so that one matcher can demand the memory warning and rule out the
    // token in either of them.
    EXPECT_THAT(TakeLog(LogType::Warning) + TakeLog(LogType::Log),
        AllOf(Contains(Says("Memory Warning")), Not(Contains(Says("secret-push-token")))));
    EXPECT_FALSE(Files::Read(DataFolder::Path("device.txt")).contains("secret-push-token"));
    StartUp();
    // The token outlives the restart although device.txt does not contain it as plain text.
    EXPECT_EQ(Settings::Device().FirebaseToken(), "secret-push-token");
}

}
}
