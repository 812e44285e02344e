#include "app/events/ExerciseEvents.h"
#include "app/settings/DamagedRecords.h"
#include "app/settings/Settings.h"
#include "exercise/model/ExerciseDefinition.h"
#include "exercise/model/answers/SetAsideAnswers.h"
#include "exercise/model/steps/IAnswerStep.h"
#include "exercise/run/queue/AnswerStepObserver.h"
#include "exercise/run/queue/RequestsContainer.h"
#include "exercise/run/queue/StoredAnswersReload.h"
#include "host/files/DataFolder.h"
#include "host/files/Files.h"
#include "host/values/WallClock.h"
#include "rest/client/ApiEvents.h"
#include "rest/client/http/NetworkTransport.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/accounts/SubjectsApi.h"
#include "rest/endpoints/paradigms/RepeatedLearningAnswersApi.h"
#include "rest/endpoints/paradigms/VisionTestAnswersApi.h"
#include "rest/endpoints/sessions/AssignmentsApi.h"
#include "support/app/AppTest.h"
#include "support/server/TestStudyServer.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include <set>

namespace Quorvane::Veltaro {
namespace {

using namespace Api;
using Server::Fault;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::Not;
using testing::UnorderedElementsAre;

const QByteArray Unauthorized = R"({"errors":[{"errorCode":"Unauthorized"}]})";
/// The backend's own refusals; a gateway's page in their place refuses nothing.
const QByteArray Invalid = R"({"errors":[{"errorCode":"ValidationError"}]})";
const QByteArray NotFound = R"({"errors":[{"errorCode":"NotFound"}]})";
const QByteArray GatewayPage = "<html><body><h1>Forbidden</h1></body></html>";

class AnswerQueueTest : public AppTest {
protected:
    AnswerQueueTest()
    {
        NetworkTransport::Instance()->TrustAuthority(server.CertificatePem());
        Swagger::Initialize(ApiEnvironment::Testing, 60000);
        Configuration::Default()->SetBasePath(server.Url());

        auto& bus = GetEventManager<ApiEvents>();
        bus.AddListener(
            ApiEvents::RequestSent, this, [this](const ApiRequestArgs& args) { underWay.insert(args.Request()); });
        for (const ApiEvents event : {ApiEvents::SuccessResponseReceived, ApiEvents::FailResponseReceived})
            bus.AddListener(event, this, [this](const ApiResponseArgs& args) { underWay.erase(args.Request()); });
        bus.AddListener(ApiEvents::ResourceNotFound, this, [this] { ++notFoundReports; });
        GetEventManager<ExerciseEvents>().AddListener(
            ExerciseEvents::StoredAnswersAssignmentRefused, this, [this] { ++assignmentRefusals; });
        // The road of the app: the client hands a 401 over, and sends the request once more with the new token.
        Configuration::Default()->ApiClient().SetUnauthorizedHandler(
            [this](const RestRequestPtr& request, const RestResponse& refusal, auto outcome) {
                // What is sent again is a request of its own.
                underWay.erase(request);
                ++renewals;
                if (!isRenewalRefused) {
                    RenewToken();
                    outcome(std::nullopt);
                    return true;
                }
                RestResponse ended = refusal;
                ended.outcome = ended.outcome.LoginEnded();
                ++endedLogins;
                outcome(ended);
                return true;
            });
        Queue();
    }

    ~AnswerQueueTest() override
    {
        Configuration::Default()->ApiClient().SetUnauthorizedHandler({});
        Configuration::Default()->SetLogin(0);
        Swagger::Shutdown();
    }

    static AnswerStepObserver& Queue() { return AnswerStepObserver::Instance(); }

    void RenewToken()
    {
        Configuration::Default()->AddDefaultHeader("Authorization", "Bearer " + server.LogIn(account).token);
    }

    void LogIn(const QString& name)
    {
        account = name;
        const Server::Account known = server.AccountOf(name);
        Settings::User().SetUserId(known.id);
        Settings::Exercise().SetAssignmentId(known.sessions[0].assignmentId);
        Settings::Exercise().SetPreviousSessionId(known.sessions[0].id);
        Configuration::Default()->SetLogin(++logins);
        RenewToken();
    }

    void BeginExercise(const QString& name = "repeated-learning")
    {
        LogIn(name);
        bool isLoaded = false;
        ExerciseDefinition::SetExercise(
            *Swagger::AssignmentsApi().ApiV1AssignmentsByIdGet(Settings::Exercise().AssignmentId()),
            [&] { isLoaded = true; });
        RunUntil([&] { return isLoaded; });
        ExerciseDefinition::Current()->PrepareForStart();
        Settings::NonPersistent().SetAppState(AppState::DoingExercise);
        for (const StepPtr& step : ExerciseDefinition::Current()->Steps()) {
            if (const auto asked = std::dynamic_pointer_cast<IAnswerStep>(step); asked && asked->StoreAnswerOnServer())
                trials.push_back(asked);
        }
    }

    /// The record of one picture of a trial.
    std::shared_ptr<SaveRepeatedLearningAnswerRequest> RecordFor(int trial, Enums::AnswerNumber number) const
    {
        return std::make_shared<SaveRepeatedLearningAnswerRequest>(Enums::Sameness::Same, number, Enums::Sameness::Same,
            Vector2(), std::nullopt, trials.at(trial)->StepId(), DateTimeOffset::Now(), 1, Enums::StepStatus::Answered,
            "00:00:01.2345678");
    }
    /// Both pictures of a trial.
    void Answer(int trial)
    {
        for (const auto number : {Enums::AnswerNumber::FirstAnswer, Enums::AnswerNumber::SecondAnswer})
            trials.at(trial)->AnswerRaw(RecordFor(trial, number));
    }

    void GoHome()
    {
        Broadcast(this, AppCycleEvents::RequestWelcomeScreen);
        Settings::NonPersistent().SetAppState(AppState::WelcomeScreen);
    }

    void Restart()
    {
        Queue().Object()->DestroyImmediately();
        ExerciseDefinition::SetCurrent(nullptr);
        ReopenSettings();
        Queue();
    }

    /// The clock stands still while a request is under way, so that no wait for a reply runs out.
    void RunUntil(const std::function<bool()>& condition, double step = 0.1)
    {
        ASSERT_TRUE(Await(
            [&] {
                clock->Advance(underWay.empty() ? step : 0);
                return condition();
            },
            120));
    }

    void RunFor(double seconds, double step = 0.1)
    {
        const Clock::Instant until = Clock::Now() + Clock::FromSeconds(seconds);
        RunUntil([until] { return Clock::Now() >= until; }, step);
    }

    void Drain()
    {
        RunUntil([] { return Queue().HoldsNothingUp(); });
    }
    /// Also what lets the others pass.
    void DrainAll()
    {
        RunUntil([] { return Queue().IsNothingLeftToSend(); });
    }
    size_t Posts() { return server.Https().Requests("POST").size(); }

    /// A pattern for the body of one record: "F" or "S" for the first or the second picture of the trial.
    QString RecordOf(int trial, const char* picture) const
    {
        return Format(R"((?=.*"stepId":\s*{0}\b)(?=.*"{1}))", trials.at(trial)->StepId(),
            picture == QString("F") ? "FirstAnswer" : "SecondAnswer");
    }

    size_t PostsOf(const QString& record) { return server.Https().Requests("POST", record).size(); }

    /// When each request of the queue went out.
    const std::vector<Clock::Instant>& Tries()
    {
        GetEventManager<ApiEvents>().AddListener(ApiEvents::RequestSent, this, [this](const ApiRequestArgs& args) {
            if (args.Request()->Http().method != Method::Get)
                tries.push_back(Clock::Now());
        });
        return tries;
    }
    /// How many of them went out in each minute from `from` on.
    static std::vector<int> PerMinute(const std::vector<Clock::Instant>& sent, Clock::Instant from, int minutes)
    {
        std::vector<int> counts(minutes);
        for (const Clock::Instant each : sent) {
            const double minute = Clock::ToSeconds(each - from) / 60;
            if (minute >= 0 && minute < minutes)
                ++counts[size_t(minute)];
        }
        return counts;
    }
    /// The session's state reaches the backend only after this many answers.
    void ExpectFinishedAfter(qsizetype answers)
    {
        if (!std::exchange(answersBeforeEnd, answers)) {
            GetEventManager<ApiEvents>().AddListener(ApiEvents::RequestSent, this, [this](const ApiRequestArgs& args) {
                if (args.Request()->Http().method == Method::Put) {
                    EXPECT_EQ(Delivered().size(), answersBeforeEnd) << "The session's end went before its answers.";
                }
            });
        }
    }
    void Finish()
    {
        Queue().Report(
            SessionReport(Settings::Exercise().PreviousSessionId(), Enums::SessionState::Finished, std::nullopt));
    }

    /// When each send of the record went out.
    const std::vector<Clock::Instant>& SendsOf(const QString& record)
    {
        GetEventManager<ApiEvents>().AddListener(
            ApiEvents::RequestSent, this, [this, record](const ApiRequestArgs& args) {
                if (QRegularExpression(record).match(args.Request()->Http().body).hasMatch())
                    sends.push_back(Clock::Now());
            });
        return sends;
    }

    /// The time between each two sends: its wait, and at most a few polls more.
    static void ExpectGaps(const std::vector<Clock::Instant>& sent, const std::vector<double>& waits)
    {
        std::vector<testing::Matcher<double>> expected;
        for (const double wait : waits)
            expected.push_back(AllOf(Ge(wait), Le(wait + 0.35)));
        std::vector<double> gaps;
        for (size_t i = 1; i < sent.size(); ++i)
            gaps.push_back(Clock::ToSeconds(sent[i] - sent[i - 1]));
        EXPECT_THAT(gaps, ElementsAreArray(expected));
    }

    QStringList Delivered()
    {
        QStringList answers;
        const Server::Account known = server.AccountOf(account);
        for (const Server::Answer& answer : known.sessions[0].answers)
            answers += ToText(answer.stepId % 100) + answer.answerNumber.left(1);
        return answers;
    }

    Server::TestStudyServer server;
    std::vector<Clock::Instant> sends;
    std::vector<Clock::Instant> tries;
    qsizetype answersBeforeEnd = 0;
    QString account;
    std::vector<std::shared_ptr<IAnswerStep>> trials;
    std::set<RestRequestPtr> underWay;
    int notFoundReports = 0;
    int assignmentRefusals = 0;
    int renewals = 0;
    int logins = 0;
    /// The backend refuses the renewal, and so the login.
    bool isRenewalRefused = false;
    int endedLogins = 0;
};

TEST_F(AnswerQueueTest, EveryRecordArrivesOnceAndInOrderWhateverGoesWrong)
{
    BeginExercise();
    device.SetNetwork(NetworkReachability::NotReachable);
    Answer(0);
    Answer(1);
    Advance(5);
    EXPECT_EQ(Posts(), 0);

    server.Https().Inject(Fault::Fail(500).Times(2));
    // A captive portal refuses nothing, however often it answers in the backend's place.
    server.Https().Inject(Fault::Fail(200, "<html>Hotel network</html>").Times(2));
    server.Https().Inject(Fault::Fail(503).AfterHandling().Times(1));
    device.SetNetwork(NetworkReachability::ReachableViaLocalAreaNetwork);
    Drain();

    EXPECT_THAT(Delivered(), ElementsAre("1F", "1S", "2F", "2S"));
    EXPECT_EQ(Settings::Exercise().ProcessedAnswerSteps(), 2);
    EXPECT_EQ(Settings::Exercise().CurrentResultsJson(), "");
    EXPECT_FALSE(TakeLog(LogType::Log).join("").contains("1.2345678"));

    // Nor does its page stand for a delivery of what asks for no reply.
    server.Https().Inject(Fault::Fail(200, "<html>Hotel network</html>", "text/html").On("PUT").Times(3));
    Queue().Report(
        SessionReport(Settings::Exercise().PreviousSessionId(), Enums::SessionState::Finished, std::nullopt));
    Drain();
    EXPECT_EQ(server.Https().Requests("PUT").size(), 4);
    EXPECT_EQ(server.AccountOf(account).sessions[0].state, "Finished");
}

TEST_F(AnswerQueueTest, AFailingRecordKeepsItsPlaceWhileTheQueueWaitsLongerAfterEachFault)
{
    BeginExercise();
    const std::vector<Clock::Instant>& sent = Tries();
    server.Https().Inject(Fault::Fail(503).Carrying(RecordOf(0, "F")).Times(5));
    Answer(0);
    Answer(1);
    Drain();

    // One at a time, the next waiting for the queue's pace and no wait of its own.
    ExpectGaps(sent, {0.5, 1, 2, 4, 8, 0, 0, 0});
    EXPECT_THAT(Delivered(), ElementsAre("1F", "1S", "2F", "2S"));
}
TEST_F(AnswerQueueTest, ABackendThatAsksForAPauseGetsItFromTheWholeQueue)
{
    BeginExercise();
    std::vector<Clock::Instant> sent;
    GetEventManager<ApiEvents>().AddListener(ApiEvents::RequestSent, this, [&] { sent.push_back(Clock::Now()); });
    const QString inAnHour = QLocale::c().toString(
        DateTimeOffset::UtcNow().ToQDateTime().toUTC().addSecs(3600), "ddd, dd MMM yyyy hh:mm:ss 'GMT'");
    server.Https().Inject(Fault::Fail(429).Carrying(RecordOf(0, "F")).WithHeader("Retry-After", "7").Times(1));
    server.Https().Inject(Fault::Fail(503).Carrying(RecordOf(0, "S")).WithHeader("Retry-After", inAnHour).Times(1));
    server.Https().Inject(Fault::Fail(408).Carrying(RecordOf(1, "F")).Times(1));
    Answer(0);
    Answer(1);
    Drain();

    // A date an hour ahead asks for no more than the longest pause. Once one record is through, the others that are
    // due go at once.
    // After the pause the head goes first, though it has failed for long.
    ExpectGaps(sent, {7, 0, 300, 0, 0.5, 0});
    EXPECT_THAT(Delivered(), ElementsAre("1F", "1S", "2F", "2S"));
}

TEST_F(AnswerQueueTest, AnAnswerRefusedForGoodIsSetAsideAndTheOthersGoOn)
{
    BeginExercise();
    const QString refused = RecordOf(0, "S");
    server.Https().Inject(Fault::Fail(400, Invalid).Carrying(refused));
    // What was set aside before and can no longer be read is kept apart, not written over.
    Settings::Exercise().SetSetAsideAnswersJson("[{damaged");
    Answer(0);
    Answer(1);
    Drain();

    EXPECT_THAT(Delivered(), ElementsAre("1F", "2F", "2S"));
    EXPECT_EQ(PostsOf(refused), QueuePolicy::REFUSED_SEND_TRIES);
    EXPECT_EQ(Settings::Exercise().CurrentResultsJson(), "");
    // Its step is done, so that a resume goes on after it.
    EXPECT_TRUE(trials[0]->IsAnswered());
    EXPECT_EQ(Settings::Exercise().ProcessedAnswerSteps(), 2);
    QStringList log;
    for (const LogType type : {LogType::Log, LogType::Warning, LogType::Error})
        log += TakeLog(type);
    EXPECT_TRUE(log.join("").contains(
        Format("Setting aside the answer of step {0}: refused for good, status 400", trials[0]->StepId())));
    EXPECT_FALSE(log.join("").contains("1.2345678"));

    Restart();
    GoHome();
    Advance(5);
    EXPECT_EQ(PostsOf(refused), QueuePolicy::REFUSED_SEND_TRIES);
    const std::vector<SetAsideAnswer> kept = SetAsideAnswers::Load();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept[0].AssignmentId(), Settings::Exercise().AssignmentId());
    EXPECT_EQ(kept[0].StepId(), trials[0]->StepId());
    EXPECT_EQ(kept[0].Status(), 400);
    EXPECT_THAT(kept[0].ErrorCodes().value(), ElementsAre("ValidationError"));
    EXPECT_THAT(kept[0].Answer()->Json().toStdString(), testing::HasSubstr("SecondAnswer"));
    EXPECT_EQ(Settings::Exercise().DamagedSetAsideAnswersJson(), "[{damaged");
    EXPECT_EQ(PendingAnswer::Restore(*kept[0].Answer()).StepIdentifier(), trials[0]->StepId());
    // With what it met on its way.
    EXPECT_EQ(PendingAnswer::Restore(*kept[0].Answer()).history.refusals, QueuePolicy::REFUSED_SEND_TRIES);
}

TEST_F(AnswerQueueTest, TheRefusalsOfARecordSurviveARestart)
{
    BeginExercise();
    const QString refused = RecordOf(0, "F");
    server.Https().Inject(Fault::Fail(422, Invalid).Carrying(refused));
    Answer(0);
    RunUntil([&] { return PostsOf(refused) == 3 && underWay.empty(); });
    Restart();
    GoHome();
    Drain();
    EXPECT_EQ(PostsOf(refused), QueuePolicy::REFUSED_SEND_TRIES);
    EXPECT_EQ(SetAsideAnswers::Load().size(), 1);
    EXPECT_THAT(Delivered(), ElementsAre("1S"));
}

TEST_F(AnswerQueueTest, OnlyARefusalInTheBackendsOwnWordsThatNoRepetitionChangesSetsARecordAside)
{
    BeginExercise();
    struct Case {
        Fault fault;
        bool isSetAside;
    };
    const Case cases[] = {
        {Fault::Fail(409, Invalid), true},
        // Something in the backend's way: a captive portal, a gateway.
        {Fault::Fail(302, GatewayPage, "text/html").WithHeader("Location", "http://portal.example/"), false},
        {Fault::Fail(403, GatewayPage, "text/html"), false},
        {Fault::Fail(403, R"({"message":"Forbidden"})"), false},
    };
    const int tries = QueuePolicy::REFUSED_SEND_TRIES + 2;
    for (int trial = 0; trial < int(std::size(cases)); ++trial) {
        const QString record = RecordOf(trial, "F");
        server.Https().Inject(cases[trial].fault.Carrying(record).Times(tries));
        Answer(trial);
        DrainAll();
        EXPECT_EQ(PostsOf(record), cases[trial].isSetAside ? QueuePolicy::REFUSED_SEND_TRIES : tries + 1) << trial;
    }
    EXPECT_THAT(Delivered(), UnorderedElementsAre("1S", "2F", "2S", "3F", "3S", "4F", "4S"));
    EXPECT_EQ(SetAsideAnswers::Load().size(), 1);
}

TEST_F(AnswerQueueTest, NothingCountsAsFailingAloneWhileTheAnswersRouteOrTheWholeBackendIsDown)
{
    BeginExercise();
    // Whatever else the app asks the backend meanwhile, once a minute.
    const auto askOthers = [this](double minutes) {
        for (int each = 0; each < minutes; ++each) {
            Swagger::AssignmentsApi().ApiV1AssignmentsByIdGetAsync(Settings::Exercise().AssignmentId());
            RunFor(60);
        }
    };
    // The answers' route is down from the first answer on. With nothing taken in this run, no answer fails alone,
    // whatever the rest of the backend answers.
    server.Https().Inject(Fault::Fail(500).On("POST").Times(1000));
    Answer(0);
    askOthers(15);
    EXPECT_THAT(Delivered(), IsEmpty());
    EXPECT_GE(server.Https().Requests("GET .*Assignments").size(), 15);
    // Nor does an outage of the whole backend.
    server.Https().ClearFaults();
    server.Https().Inject(Fault::Fail(503).Times(1000));
    askOthers(5);
    EXPECT_FALSE(Queue().HoldsNothingUp()) << "What waits holds up the participant, as it should.";
    // Once the backend is back, a fault more is no reason either: the outage was not this record's own. Nor is one
    // of the record behind the head, which failed with it, once the head is taken.
    server.Https().ClearFaults();
    server.Https().Inject(Fault::Fail(503).On("POST").Times(1));
    server.Https().Inject(Fault::Fail(503).Carrying(RecordOf(0, "S")).Times(2));
    askOthers(1);
    Drain();
    EXPECT_THAT(Delivered(), UnorderedElementsAre("1F", "1S"));
    EXPECT_THAT(SetAsideAnswers::Load(), IsEmpty());
    EXPECT_FALSE(TakeLog(LogType::Error).join("").contains("out of the way"));
}

TEST_F(AnswerQueueTest, ARecordThatFailsAloneLetsTheOthersPassAndIsSentUntilTheBackendTakesIt)
{
    BeginExercise();
    const QString failing = RecordOf(1, "S");
    const std::vector<Clock::Instant>& sent = SendsOf(failing);
    server.Https().Inject(Fault::Fail(500).Carrying(failing));
    ExpectFinishedAfter(5);
    Answer(0);
    Answer(1);
    RunFor(20);
    // The participant goes on; so far the queue has tried only the failing one.
    Answer(2);
    Finish();
    EXPECT_THAT(Delivered(), ElementsAre("1F", "1S", "2F"));
    // Once it has failed for a while, the queue tries the next: the backend takes that one, so the failing one fails
    // alone, and the session's end goes behind the others well within three minutes of its first failure.
    RunFor(40);
    EXPECT_THAT(Delivered(), ElementsAre("1F", "1S", "2F", "3F", "3S"));
    EXPECT_EQ(server.AccountOf(account).sessions[0].state, "Finished");
    EXPECT_TRUE(Queue().HoldsNothingUp()) << "Out of the way, it holds up neither home nor the next assignment.";
    EXPECT_FALSE(Queue().IsNothingLeftToSend()) << "But it is not at the backend.";
    EXPECT_TRUE(trials[1]->IsAnswered()) << "Its step is done for the exercise.";

    // Out of the way it stays, through a restart, and its step is done in the assignment loaded again, also before
    // it is tried again.
    Restart();
    device.SetNetwork(NetworkReachability::NotReachable);
    GoHome();
    EXPECT_TRUE(Queue().HoldsNothingUp());
    RunFor(5);
    const auto& reloaded = ExerciseDefinition::Current()->Steps();
    const auto step = std::ranges::find_if(reloaded, [&](const StepPtr& each) {
        const auto asked = std::dynamic_pointer_cast<IAnswerStep>(each);
        return asked && asked->StepId() == trials[1]->StepId();
    });
    ASSERT_NE(step, reloaded.end());
    EXPECT_TRUE(std::dynamic_pointer_cast<IAnswerStep>(*step)->IsAnswered());
    device.SetNetwork(NetworkReachability::ReachableViaLocalAreaNetwork);
    Answer(3);
    RunUntil([this] { return Delivered().size() == 7; });
    EXPECT_TRUE(Settings::Exercise().CurrentResultsJson().contains("SecondAnswer"));
    EXPECT_THAT(SetAsideAnswers::Load(), IsEmpty());
    // A backend that has not counted its step yet: a resume does not ask for it again.
    Settings::Exercise().SetProcessedAnswerSteps(1);
    ExerciseDefinition::Current()->PrepareForResume();
    EXPECT_EQ(ExerciseDefinition::Current()->UpcomingStep()->StepId(), trials[2]->StepId());

    // An hour on, through a restart, it is still sent, up to five minutes apart, and arrives once.
    RunFor(1800, 1);
    Restart();
    GoHome();
    RunFor(1800, 1);
    EXPECT_THAT(Delivered(), Not(Contains("2S")));
    server.Https().ClearFaults();
    RunFor(QueuePolicy::LONGEST_WAIT_SECONDS + 1, 1);
    EXPECT_THAT(Delivered(), UnorderedElementsAre("1F", "1S", "2F", "3F", "3S", "4F", "4S", "2S"));
    EXPECT_EQ(Settings::Exercise().CurrentResultsJson(), "");
    EXPECT_TRUE(Queue().IsNothingLeftToSend());
    std::vector<double> gaps;
    for (size_t i = 1; i < sent.size(); ++i)
        gaps.push_back(Clock::ToSeconds(sent[i] - sent[i - 1]));
    EXPECT_THAT(gaps, Each(Le(QueuePolicy::LONGEST_WAIT_SECONDS + 1.5)));
    EXPECT_THAT(sent.size(), AllOf(Ge(18), Le(40)));
}
TEST_F(AnswerQueueTest, AnOutageOfOneRouteOrOfEverythingKeepsEveryRecordInItsPlaceAtAFewTriesAMinute)
{
    BeginExercise();
    const std::vector<Clock::Instant>& sent = Tries();
    const struct {
        Fault fault;
        int minutes;
    } outages[] = {
        // The answers' route, while the sessions' route and the rest of the backend answer.
        {Fault::Fail(500).On("POST .*repeated-learning"), 15},
        {Fault::Fail(503), 4},
        {Fault::Fail(503), 10},
    };
    // After a delivery, so that nothing is judged on a record that the backend never took.
    Answer(0);
    DrainAll();
    int trial = 1;
    for (const auto& [fault, minutes] : outages) {
        SCOPED_TRACE(minutes);
        server.Https().Inject(fault);
        const Clock::Instant from = Clock::Now();
        Answer(trial++);
        Finish();
        ExpectFinishedAfter(Delivered().size() + 2);
        RunFor(minutes * 60, 1);
        EXPECT_FALSE(Queue().HoldsNothingUp()) << "What waits holds up the participant, as it should.";
        // From the second minute on, a few tries a minute, however many records wait.
        const std::vector<int> counts = PerMinute(sent, from, minutes);
        EXPECT_THAT(std::vector(counts.begin() + 1, counts.end()), Each(Le(6)));
        server.Https().ClearFaults();
        DrainAll();
        EXPECT_EQ(server.AccountOf(account).sessions[0].state, "Finished");
    }
    EXPECT_THAT(Delivered(), ElementsAre("1F", "1S", "2F", "2S", "3F", "3S", "4F", "4S"));
    EXPECT_THAT(SetAsideAnswers::Load(), IsEmpty());
    EXPECT_FALSE(TakeLog(LogType::Error).join("").contains("out of the way"));
}
TEST_F(AnswerQueueTest, ASessionsStateIsNeverTriedToTellWhetherTheAnswerBeforeItFailsAlone)
{
    BeginExercise();
    // The last answer fails for minutes, with nothing behind it but the session's state.
    server.Https().Inject(Fault::Fail(500).Carrying(RecordOf(0, "S")));
    ExpectFinishedAfter(2);
    Answer(0);
    Finish();
    RunFor(240, 1);
    EXPECT_THAT(Delivered(), ElementsAre("1F"));
    EXPECT_FALSE(Queue().HoldsNothingUp());
    EXPECT_THAT(server.Https().Requests("PUT"), IsEmpty());

    server.Https().ClearFaults();
    DrainAll();
    EXPECT_EQ(server.AccountOf(account).sessions[0].state, "Finished");
    EXPECT_FALSE(TakeLog(LogType::Error).join("").contains("out of the way"));
}

TEST_F(AnswerQueueTest, TheBackendsWordToAnyOtherRequestEndsTheWaitThatAnOutageBuiltUp)
{
    BeginExercise();
    const struct {
        const char* name;
        /// What the user data gets in place of the backend's reply, if anything.
        std::optional<Fault> fault;
        bool isBack;
    } cases[] = {
        {"the user data", std::nullopt, true},
        {"a refusal in the backend's own words", Fault::Fail(404, NotFound), true},
        {"a gateway's page in its place", Fault::Fail(200, GatewayPage, "text/html"), false},
        {"the backend's own words of a fault of its own", Fault::Fail(503, R"({"errors":[]})"), false},
    };
    for (int trial = 0; trial < int(std::size(cases)); ++trial) {
        SCOPED_TRACE(cases[trial].name);
        server.Https().ClearFaults();
        server.Https().Inject(Fault::Fail(503).On("POST").Times(10));
        const size_t posts = Posts();
        Answer(trial);
        // Ten faults in a row: the queue waits 256 s now.
        RunUntil([&] { return Posts() == posts + 10 && underWay.empty(); }, 1);
        RunFor(60, 1);
        EXPECT_EQ(Posts(), posts + 10);
        if (cases[trial].fault)
            server.Https().Inject(cases[trial].fault->On("GET .*Subjects/current$").Times(1));
        Swagger::SubjectsApi().ApiV1SubjectsCurrentGetAsync();
        RunFor(3);
        EXPECT_EQ(Posts(), posts + (cases[trial].isBack ? 12 : 10));
        if (cases[trial].isBack) {
            const QString step = ToText(trial + 1);
            EXPECT_EQ(Delivered().mid(2 * trial), QStringList({step + "F", step + "S"})) << "The head goes first.";
        }
        DrainAll();
    }
    EXPECT_THAT(Delivered(), UnorderedElementsAre("1F", "1S", "2F", "2S", "3F", "3S", "4F", "4S"));
}

TEST_F(AnswerQueueTest, WhileTheRestOfTheBackendAnswersAFailingRouteIsTriedAtLeastOnceAMinute)
{
    BeginExercise();
    Answer(0);
    DrainAll();
    const std::vector<Clock::Instant>& sent = Tries();
    const std::vector<Clock::Instant>& head = SendsOf(RecordOf(1, "F"));
    server.Https().Inject(Fault::Fail(500).On("POST"));
    const Clock::Instant from = Clock::Now();
    Answer(1);
    // Home asks for the user data, up to every 30 s, and has it.
    for (int each = 0; each < 30; ++each) {
        Swagger::SubjectsApi().ApiV1SubjectsCurrentGetAsync();
        RunFor(30, 1);
    }
    EXPECT_THAT(Delivered(), ElementsAre("1F", "1S"));
    EXPECT_FALSE(Queue().HoldsNothingUp());
    std::vector<double> gaps;
    for (size_t i = 1; i < head.size(); ++i)
        gaps.push_back(Clock::ToSeconds(head[i] - head[i - 1]));
    EXPECT_THAT(gaps, Each(Le(60)));
    const std::vector<int> counts = PerMinute(sent, from, 15);
    EXPECT_THAT(std::vector(counts.begin() + 1, counts.end()), Each(Le(6)));

    // The route comes back while the queue waits after a try of the head: the try that finds it is the head's again.
    const size_t tried = head.size();
    RunUntil([&] { return head.size() > tried && underWay.empty(); }, 1);
    RunFor(1);
    server.Https().ClearFaults();
    const Clock::Instant back = Clock::Now();
    RunUntil([this] { return Delivered().size() == 4; }, 1);
    EXPECT_LE(Clock::ToSeconds(Clock::Now() - back), 60);
    EXPECT_THAT(Delivered(), ElementsAre("1F", "1S", "2F", "2S"));
    EXPECT_THAT(SetAsideAnswers::Load(), IsEmpty());
}

TEST_F(AnswerQueueTest, ARecordGivenWhileAFailingHeadWaitsGoesAfterIt)
{
    BeginExercise();
    Answer(0);
    DrainAll();
    const std::vector<Clock::Instant>& head = SendsOf(RecordOf(1, "F"));
    server.Https().Inject(Fault::Fail(500).On("POST"));
    trials.at(1)->AnswerRaw(RecordFor(1, Enums::AnswerNumber::FirstAnswer));
    // It fails for a while, with nothing behind it that could tell whether it fails alone.
    RunFor(2 * QueuePolicy::TRY_NEXT_AFTER_SECONDS, 1);
    const size_t tried = head.size();
    RunUntil([&] { return head.size() > tried && underWay.empty(); }, 1);
    // The route comes back while the queue waits, and the next record comes.
    server.Https().ClearFaults();
    RunFor(1);
    trials.at(1)->AnswerRaw(RecordFor(1, Enums::AnswerNumber::SecondAnswer));
    DrainAll();
    EXPECT_THAT(Delivered(), ElementsAre("1F", "1S", "2F", "2S"));
}

TEST_F(AnswerQueueTest, RecordsOfTwoRoutesThatFailTogetherFailInAnOutageAndKeepTheirPlace)
{
    BeginExercise();
    Answer(0);
    RunUntil([this] { return Delivered().size() == 2; });
    // The backend took those. Now neither the sessions' route nor the answers' answers, though home's requests would.
    server.Https().Inject(Fault::Fail(500).On("^(POST|PUT) "));
    Queue().Report(SessionReport(Settings::Exercise().PreviousSessionId(), Enums::SessionState::Active, std::nullopt));
    Answer(1);
    RunFor(600, 1);
    EXPECT_FALSE(Queue().HoldsNothingUp()) << "None of them fails alone, so each still holds the participant.";
    EXPECT_FALSE(TakeLog(LogType::Error).join("").contains("out of the way"));

    server.Https().ClearFaults();
    Drain();
    EXPECT_THAT(Delivered(), UnorderedElementsAre("1F", "1S", "2F", "2S"));
    EXPECT_EQ(server.AccountOf(account).sessions[0].state, "Active");
}

TEST_F(AnswerQueueTest, ALoneFaultAndThenAnOutageOfEverythingLoseNothing)
{
    BeginExercise();
    const struct {
        int failing;
        std::vector<int> others;
        Fault outage;
        double minutes;
    } cases[] = {{0, {1, 2}, Fault::Fail(503), 5}, {3, {}, Fault::Drop(), 15}};
    for (const auto& [failing, others, outage, minutes] : cases) {
        // One record fails alone for a minute while the backend takes the others.
        server.Https().Inject(Fault::Fail(500).Carrying(RecordOf(failing, "F")));
        Answer(failing);
        RunFor(20);
        if (!others.empty())
            Answer(others[0]);
        RunFor(40);
        // Then nothing answers, while the participant goes on.
        server.Https().ClearFaults();
        server.Https().Inject(outage);
        for (size_t i = 1; i < others.size(); ++i)
            Answer(others[i]);
        RunFor(minutes * 60, 1);
        EXPECT_THAT(SetAsideAnswers::Load(), IsEmpty()) << failing;
        server.Https().ClearFaults();
        // What stepped out of the way is sent again within five minutes.
        RunUntil([&] {
            return Delivered().size() == qsizetype(2 * (failing + 1 + others.size()))
                && Settings::Exercise().CurrentResultsJson().isEmpty();
        });
    }
    EXPECT_THAT(Delivered(), UnorderedElementsAre("1F", "1S", "2F", "2S", "3F", "3S", "4F", "4S"));
    EXPECT_THAT(SetAsideAnswers::Load(), IsEmpty());
}

TEST_F(AnswerQueueTest, ALateReplyConfirmsNothingElse)
{
    BeginExercise();
    server.Https().Inject(Fault::Hold().AfterHandling().Times(1));
    Answer(0);
    ASSERT_TRUE(Await([this] { return Delivered().size() == 1; }));
    Advance(Clock::ToSeconds(QueuePolicy::ReplyTimeout()) + 1);
    device.SetNetwork(NetworkReachability::NotReachable);
    ASSERT_TRUE(Await([this] { return underWay.size() == 1; }));
    Answer(1);

    server.Https().ClearFaults();
    ASSERT_TRUE(Await([this] { return underWay.empty(); }));
    // It confirms its own record, which the backend has, and none of those given after it.
    const QString stored = Settings::Exercise().CurrentResultsJson();
    EXPECT_EQ(stored.count(QRegularExpression(Format(R"("stepId":\s*{0}\b)", trials[0]->StepId()))), 1);
    EXPECT_EQ(stored.count(QRegularExpression(Format(R"("stepId":\s*{0}\b)", trials[1]->StepId()))), 2);

    device.SetNetwork(NetworkReachability::ReachableViaLocalAreaNetwork);
    Drain();
    EXPECT_THAT(Delivered(), ElementsAre("1F", "1S", "2F", "2S"));
}

TEST_F(AnswerQueueTest, AReplyAfterTheTimeOutConfirmsItsRecordAndAPauseIsNotStoredTwice)
{
    BeginExercise();
    // Every reply comes after the client's time-out; the queue's own clock stands still meanwhile.
    Configuration::Default()->SetTimeout(300);
    const auto lateReplies = [this] {
        server.Https().Inject(Fault::Delay(std::chrono::milliseconds(900)).AfterHandling());
    };
    lateReplies();
    const int session = Settings::Exercise().PreviousSessionId();
    Answer(0);
    ASSERT_TRUE(Await([this] { return Settings::Exercise().CurrentResultsJson().isEmpty(); }, 10));
    EXPECT_EQ(Posts(), 2) << "Each late delivery confirmed its record, which was sent once.";

    // What the backend stores anew each time waits for the reply that may still come, however long the queue runs.
    server.Https().ClearFaults();
    server.Https().Inject(Fault::Hold().AfterHandling().On("pauses"));
    Queue().Report(SessionReport(session, std::nullopt, "0.00:01:30"));
    const QString pause = "00:01:30";
    ASSERT_TRUE(Await([&] { return PostsOf(pause) == 1 && underWay.empty(); }, 10));
    for (int second = 0; second < 50; ++second)
        Advance(1);
    EXPECT_EQ(PostsOf(pause), 1);
    server.Https().ClearFaults();
    ASSERT_TRUE(Await([] { return Settings::Exercise().SessionReportsJson().isEmpty(); }, 10));
    EXPECT_EQ(PostsOf(pause), 1);
    EXPECT_EQ(server.AccountOf(account).sessions[0].pauses.size(), 1);

    // The backend's word, after the time-out, that it has a record confirms it, though the record has been sent
    // again since and that send has no reply yet.
    const QString record = RecordOf(1, "F");
    Fault alreadyThere = Fault::Fail(409, R"({"errors":[{"errorCode":"EntryAlreadyExists"}]})").Carrying(record);
    alreadyThere.delay = std::chrono::seconds(2);
    server.Https().Inject(alreadyThere.Times(1));
    server.Https().Inject(Fault::Hold().Carrying(record));
    Answer(1);
    ASSERT_TRUE(Await([&] { return PostsOf(record) == 1 && underWay.empty(); }, 10));
    Advance(1);
    ASSERT_TRUE(Await([&] { return PostsOf(record) == 2; }, 10));
    EXPECT_TRUE(Await([&] { return Delivered().contains("2S"); }, 10));
    server.Https().ClearFaults();

    lateReplies();
    Finish();
    ASSERT_TRUE(Await([this] { return server.AccountOf(account).sessions[0].state == "Finished"; }, 10));
    ASSERT_TRUE(Await([] { return Queue().IsNothingLeftToSend(); }, 10));
    EXPECT_EQ(server.Https().Requests("PUT").size(), 1);
}

TEST_F(AnswerQueueTest, APauseWhoseReplyIsPendingAtARestartWaitsForItAsTheRunWould)
{
    BeginExercise();
    WallClock::Set(DateTimeOffset::UtcNow());
    // The backend stores it, and its reply waits past the restart.
    server.Https().Inject(Fault::Hold().AfterHandling().On("pauses"));
    const QString pause = "00:01:30";
    const std::vector<Clock::Instant>& sent = SendsOf(pause);
    Queue().Report(SessionReport(Settings::Exercise().PreviousSessionId(), std::nullopt, "0.00:01:30"));
    ASSERT_TRUE(Await([&] { return PostsOf(pause) == 1; }, 10));
    Advance(5);
    Restart();
    server.Https().ClearFaults();
    GoHome();
    for (int second = 0; second < 60; ++second)
        Advance(1);
    EXPECT_EQ(PostsOf(pause), 1);
    EXPECT_EQ(server.AccountOf(account).sessions[0].pauses.size(), 1);

    // No reply to it can come any more, and the backend tells no repetition of a pause: it goes again, from when the
    // reply to its send could come no more, since a doubled pause costs less than a lost one.
    RunUntil([] { return Queue().IsNothingLeftToSend(); });
    // Not before the client's time-out and the minute after it in which a reply still counts, and then at the queue's
    // next try, which comes within a minute while the backend answers the app's other requests.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_THAT(Clock::ToSeconds(sent[1] - sent[0]), AllOf(Ge(70), Le(130.35)));
    EXPECT_EQ(Settings::Exercise().SessionReportsJson(), "");
}

TEST_F(AnswerQueueTest, ANewParticipantStartsWithNothingThatTheLastOneMet)
{
    BeginExercise();
    Answer(0);
    DrainAll();
    // The last participant's records met an outage for minutes, so the queue waited longer and longer.
    server.Https().Inject(Fault::Fail(503));
    Answer(1);
    RunFor(240, 1);
    Broadcast(this, AppCycleEvents::UserLoggedOut);
    server.Https().ClearFaults();

    // The next one's first fault is a first fault.
    Settings::User().SetUserId(Settings::User().UserId() + 1000);
    const QString first = RecordOf(2, "F");
    const std::vector<Clock::Instant>& sent = SendsOf(first);
    server.Https().Inject(Fault::Fail(503).Carrying(first).Times(1));
    Answer(2);
    Drain();
    ExpectGaps(sent, {0.5});
    EXPECT_THAT(Delivered(), ElementsAre("1F", "1S", "3F", "3S"));
}

TEST_F(AnswerQueueTest, AReportThatFailsAloneStaysOutOfTheWayThroughARestart)
{
    BeginExercise();
    server.Https().Inject(Fault::Fail(500).On("pauses"));
    Queue().Report(SessionReport(Settings::Exercise().PreviousSessionId(), std::nullopt, "0.00:01:30"));
    Answer(0);
    RunFor(60);
    EXPECT_THAT(Delivered(), ElementsAre("1F", "1S"));
    EXPECT_TRUE(Queue().HoldsNothingUp());
    // An answer that cannot go yet, which the restart queues before the stored reports.
    device.SetNetwork(NetworkReachability::NotReachable);
    Answer(1);

    Restart();
    device.SetNetwork(NetworkReachability::ReachableViaLocalAreaNetwork);
    server.Https().ClearFaults();
    server.Https().Inject(Fault::Fail(503).On("POST .*repeated-learning"));
    GoHome();
    RunFor(60);
    EXPECT_THAT(server.AccountOf(account).sessions[0].pauses, IsEmpty())
        << "Out of the way, it still waits for the records before it.";

    server.Https().ClearFaults();
    server.Https().Inject(Fault::Fail(500).On("pauses"));
    Drain();
    EXPECT_THAT(Delivered(), ElementsAre("1F", "1S", "2F", "2S"));
    EXPECT_TRUE(Queue().HoldsNothingUp()) << "It still holds nothing up.";
    EXPECT_FALSE(Queue().IsNothingLeftToSend());
    server.Https().ClearFaults();
    DrainAll();
    EXPECT_EQ(server.AccountOf(account).sessions[0].pauses.size(), 1);
    EXPECT_EQ(Settings::Exercise().SessionReportsJson(), "");
}

TEST_F(AnswerQueueTest, AnExpiredTokenIsRenewedOnceAndLosesNothing)
{
    BeginExercise();
    server.ExpireTokens();
    Answer(0);
    Drain();
    EXPECT_THAT(Delivered(), ElementsAre("1F", "1S"));
    EXPECT_EQ(Posts(), 3);
    EXPECT_EQ(renewals, 1);
}

TEST_F(AnswerQueueTest, WhatIsGivenAfterTheLoginEndedWaitsForTheSameParticipantsNextLogin)
{
    BeginExercise();
    Answer(0);
    Drain();
    // Every request of this login is refused, and so is its renewal.
    server.Https().Inject(Fault::Fail(401, Unauthorized));
    isRenewalRefused = true;
    Answer(1);
    Answer(2);
    Queue().Report(
        SessionReport(Settings::Exercise().PreviousSessionId(), Enums::SessionState::Finished, std::nullopt));
    // Once the queue has heard of the refusal: a loaded machine must not make the first try time out.
    ASSERT_TRUE(Await([&] { return endedLogins == 1 && underWay.empty(); }));
    for (int second = 0; second < 60; ++second)
        Advance(1);
    // One try, and nothing more under the ended login.
    EXPECT_EQ(Posts(), 2 + 1);
    EXPECT_EQ(renewals, 1);
    EXPECT_FALSE(Queue().HoldsNothingUp());
    EXPECT_THAT(Delivered(), ElementsAre("1F", "1S"));

    server.Https().ClearFaults();
    isRenewalRefused = false;
    Broadcast(this, AppCycleEvents::UserLoggedOut);
    Restart();
    Settings::NonPersistent().SetAppState(AppState::WelcomeScreen);
    LogIn("repeated-learning");
    GoHome();
    Drain();
    EXPECT_THAT(Delivered(), ElementsAre("1F", "1S", "2F", "2S", "3F", "3S"));
    EXPECT_EQ(server.AccountOf(account).sessions[0].state, "Finished");
    EXPECT_EQ(Settings::Exercise().ProcessedAnswerSteps(), 3);
    EXPECT_THAT(SetAsideAnswers::Load(), IsEmpty());
}

TEST_F(AnswerQueueTest, NotFoundDropsOnlyItsOwnRecordAndOnlyOutsideTheExercise)
{
    BeginExercise();
    const QString gone = Format(R"("stepId":\s*{0}\b)", trials[0]->StepId());
    server.Https().Inject(Fault::Fail(404, NotFound).Carrying(gone).Times(4));
    Answer(0);
    Answer(1);
    RunUntil([&] { return PostsOf(gone) == 2 && underWay.empty(); });
    EXPECT_EQ(notFoundReports, 0);

    const ExercisePtr running = ExerciseDefinition::Current();
    GoHome();
    GoHome();
    Drain();
    EXPECT_THAT(Delivered(), ElementsAre("2F", "2S"));
    EXPECT_EQ(Posts(), 6);
    EXPECT_EQ(notFoundReports, 1);
    EXPECT_EQ(ExerciseDefinition::Current(), running);
}

TEST_F(AnswerQueueTest, StoredAnswersArePendingUntilTheirAssignmentHasBeenLoadedAgain)
{
    BeginExercise();
    Answer(0);
    Restart();
    EXPECT_FALSE(Queue().HoldsNothingUp());

    server.Https().Inject(Fault::Fail(503).On("Assignments").Times(1));
    server.Https().Inject(Fault::Fail(503).On("stimuli-sets").Times(1));
    GoHome();
    Drain();
    EXPECT_THAT(Delivered(), ElementsAre("1F", "1S"));
    EXPECT_EQ(Settings::Exercise().ProcessedAnswerSteps(), 1);
}

TEST_F(AnswerQueueTest, TheAssignmentOfStoredAnswersIsAskedForLessAndLessOften)
{
    BeginExercise();
    Answer(0);
    Restart();
    std::vector<Clock::Instant> asked;
    GetEventManager<ApiEvents>().AddListener(ApiEvents::RequestSent, this, [&](const ApiRequestArgs& args) {
        if (args.Request()->Resource().contains("Assignments"))
            asked.push_back(Clock::Now());
    });
    server.Https().Inject(Fault::Fail(503).On("Assignments").Times(7));
    server.Https().Inject(Fault::Fail(429).On("Assignments").WithHeader("Retry-After", "20").Times(1));
    GoHome();
    Drain();

    ExpectGaps(asked, {0.5, 1, 2, 4, 8, 16, 30, 30});
    asked.clear();
    Answer(1);
    Restart();
    server.Https().Inject(Fault::Fail(429).On("Assignments").WithHeader("Retry-After", "20").Times(1));
    server.Https().Inject(Fault::Fail(503).On("Assignments").Times(2));
    GoHome();
    Drain();
    ExpectGaps(asked, {20, 1, 2});
    EXPECT_THAT(Delivered(), ElementsAre("1F", "1S", "2F", "2S"));
}

TEST_F(AnswerQueueTest, StoredAnswersWaitForTheirAssignmentUntilTheBackendRefusesItAndThenGoAsTheyAre)
{
    BeginExercise();
    device.SetNetwork(NetworkReachability::NotReachable);
    Answer(0);
    Restart();
    device.SetNetwork(NetworkReachability::ReachableViaLocalAreaNetwork);
    // Whatever is in the backend's way, for minutes: they wait.
    server.Https().Inject(Fault::Fail(404, GatewayPage, "text/html").On("Assignments"));
    GoHome();
    RunFor(180);
    EXPECT_EQ(Posts(), 0);
    EXPECT_FALSE(Queue().HoldsNothingUp());
    EXPECT_GE(server.Https().Requests("GET .*Assignments").size(), 8);
    // Nor does the end of the login, however often it is met: it is the login's, not the assignment's.
    server.Https().ClearFaults();
    server.Https().Inject(Fault::Fail(401, Unauthorized).On("Assignments"));
    isRenewalRefused = true;
    const size_t askedBefore = server.Https().Requests("GET .*Assignments").size();
    RunFor(180);
    EXPECT_GE(server.Https().Requests("GET .*Assignments").size() - askedBefore,
        StoredAnswersReload::REFUSED_ASSIGNMENT_TRIES);
    EXPECT_EQ(Posts(), 0);
    EXPECT_EQ(assignmentRefusals, 0);
    isRenewalRefused = false;

    // The backend's own refusal of the assignment, repeated, gives up only the wait: the participant is told, and
    // each answer's own reply decides for it, as a 404 of its own drops it.
    const struct {
        int status;
        QByteArray body;
    } refusals[] = {{404, NotFound}, {403, Invalid}, {422, Invalid}};
    for (int trial = 0; trial < int(std::size(refusals)); ++trial) {
        if (trial > 0) {
            device.SetNetwork(NetworkReachability::NotReachable);
            Answer(trial);
            Restart();
            device.SetNetwork(NetworkReachability::ReachableViaLocalAreaNetwork);
            GoHome();
        }
        server.Https().ClearFaults();
        server.Https().Inject(Fault::Fail(refusals[trial].status, refusals[trial].body).On("Assignments"));
        if (trial == 0)
            server.Https().Inject(Fault::Fail(404, NotFound).Carrying(RecordOf(trial, "S")));
        const int told = notFoundReports;
        const int toldRefused = assignmentRefusals;
        const size_t asked = server.Https().Requests("GET .*Assignments").size();
        RunUntil([] { return Queue().IsNothingLeftToSend(); });
        EXPECT_EQ(
            server.Https().Requests("GET .*Assignments").size() - asked, StoredAnswersReload::REFUSED_ASSIGNMENT_TRIES)
            << "Asked again, in case the refusal passes.";
        // Of the refusal, and of the answer that the backend cannot place, each in its own words.
        EXPECT_EQ(assignmentRefusals, toldRefused + 1) << refusals[trial].status;
        EXPECT_EQ(notFoundReports, told + (trial == 0 ? 1 : 0)) << refusals[trial].status;
    }
    EXPECT_EQ(PostsOf(RecordOf(0, "S")), 1);
    EXPECT_THAT(Delivered(), ElementsAre("1F", "2F", "2S", "3F", "3S"));
    EXPECT_THAT(SetAsideAnswers::Load(), IsEmpty());
    EXPECT_EQ(Settings::Exercise().CurrentResultsJson(), "");
}

TEST_F(AnswerQueueTest, StoredAnswersGoAsTheyAreWhereTheirAssignmentComesButCannotBeLoaded)
{
    BeginExercise();
    Answer(0);
    Restart();
    // The backend refuses, in its own words, something that the exercise needs; the answers need none of it.
    server.Https().Inject(Fault::Fail(400, Invalid).On("stimuli-sets"));
    GoHome();
    Drain();
    EXPECT_THAT(Delivered(), ElementsAre("1F", "1S"));
    EXPECT_EQ(Settings::Exercise().CurrentResultsJson(), "");
    EXPECT_THAT(SetAsideAnswers::Load(), IsEmpty());
}

TEST_F(AnswerQueueTest, TheAnswersOfAnEarlierAssignmentArriveAfterTheStudyHasMovedOn)
{
    BeginExercise();
    server.Https().Inject(Fault::Fail(503).On("POST").Times(3));
    Answer(0);
    // The user data names the next assignment, while the answers of this one still wait.
    Settings::Exercise().SetAssignmentId(Settings::Exercise().AssignmentId() + 1);
    Answer(1);
    Restart();
    server.Https().ClearFaults();
    // The stored form of before, in which only the whole store names its assignment, is read too.
    server.Https().Inject(Fault::Fail(503).On("POST").Times(2));
    GoHome();
    Drain();
    EXPECT_THAT(Delivered(), UnorderedElementsAre("1F", "1S", "2F", "2S"));
    EXPECT_EQ(Settings::Exercise().CurrentResultsJson(), "");
    EXPECT_THAT(SetAsideAnswers::Load(), IsEmpty());
}

TEST_F(AnswerQueueTest, AnAnswerRefusedAsUnauthorizedWhileTheLoginHoldsIsSetAsideAndTheOthersGoOn)
{
    BeginExercise();
    const int statuses[] = {401, 400, 403};
    for (int trial = 0; trial < int(std::size(statuses)); ++trial) {
        const QString record = RecordOf(trial, "S");
        server.Https().Inject(Fault::Fail(statuses[trial], Unauthorized).Carrying(record));
        Answer(trial);
        Drain();
        // Each refusal came right after a renewal that went through.
        EXPECT_EQ(PostsOf(record), 2 * QueuePolicy::REFUSED_SEND_TRIES) << statuses[trial];
    }
    EXPECT_THAT(Delivered(), ElementsAre("1F", "2F", "3F"));
    EXPECT_EQ(SetAsideAnswers::Load().size(), 3);
    EXPECT_EQ(renewals, 3 * QueuePolicy::REFUSED_SEND_TRIES);
    EXPECT_EQ(endedLogins, 0);

    // A resume goes on after the steps set aside, whatever count the backend gives.
    server.Https().ClearFaults();
    Settings::Exercise().SetProcessedAnswerSteps(0);
    ExerciseDefinition::SetCurrent(nullptr);
    BeginExercise();
    ExerciseDefinition::Current()->PrepareForResume();
    EXPECT_EQ(ExerciseDefinition::Current()->UpcomingStep()->StepId(), trials[3]->StepId());
}

TEST_F(AnswerQueueTest, ASessionReportWaitsBehindTheAnswersAndSurvivesARestart)
{
    BeginExercise();
    device.SetNetwork(NetworkReachability::NotReachable);
    Answer(0);
    int tried = 0;
    const int session = Settings::Exercise().PreviousSessionId();
    Queue().Report(SessionReport(session, std::nullopt, "0.00:01:30"));
    Queue().Report(SessionReport(session, Enums::SessionState::Finished, std::nullopt), [&] { ++tried; });
    // Whoever waits for it is not kept waiting behind the answers.
    EXPECT_EQ(tried, 1);

    Restart();
    EXPECT_FALSE(Queue().HoldsNothingUp());
    device.SetNetwork(NetworkReachability::ReachableViaLocalAreaNetwork);
    server.Https().Inject(Fault::Fail(503).On("Sessions").Times(3));
    // Home asks for the user data again once the backend knows that the session is over, and only then.
    int refreshes = 0;
    GetEventManager<AppCycleEvents>().AddListener(AppCycleEvents::UpdateUserDataRequested, this, [&] { ++refreshes; });
    GoHome();
    RunUntil([&] { return server.AccountOf(account).sessions[0].pauses.size() == 1; });
    EXPECT_EQ(refreshes, 0);
    Drain();
    EXPECT_EQ(refreshes, 1);

    const Server::Session stored = server.AccountOf(account).sessions[0];
    EXPECT_EQ(stored.state, "Finished");
    EXPECT_THAT(stored.pauses, ElementsAre("0.00:01:30"));
    EXPECT_EQ(stored.stepsProcessedAtEnd, 1);
    EXPECT_EQ(Settings::Exercise().SessionReportsJson(), "");
    // The answers, the pause three times failed and once delivered, and the state.
    QStringList order;
    for (const auto& request : server.Https().Requests("POST|PUT"))
        order += request.path.contains("answers", Qt::CaseInsensitive) ? "answer" : request.path.section('/', -1);
    EXPECT_THAT(order, ElementsAre("answer", "answer", "pauses", "pauses", "pauses", "pauses", ToText(session)));
}

TEST_F(AnswerQueueTest, AStoredVisionTestSummaryFindsItsStep)
{
    BeginExercise("vision-test");
    trials.back()->AnswerRaw(std::make_shared<VisionTestSummaryRequest>(
        false, Enums::VisionProblem::None, 1, "Phone", 14, Settings::Exercise().PreviousSessionId()));
    Restart();
    GoHome();
    Drain();
    EXPECT_EQ(Delivered().size(), 1);
}

TEST_F(AnswerQueueTest, APageInPlaceOfTheDeliveryOfASummaryIsSentAgain)
{
    BeginExercise("vision-test");
    // Its reply is empty: a page there is no delivery either, whatever it says it is.
    server.Https().Inject(
        Fault::Fail(200, "<!DOCTYPE html><html>Hotel network</html>", "text/html").On("summary").Times(2));
    server.Https().Inject(Fault::Fail(200, "Welcome to the network").On("summary").Times(2));
    trials.back()->AnswerRaw(std::make_shared<VisionTestSummaryRequest>(
        false, Enums::VisionProblem::None, 1, "Phone", 14, Settings::Exercise().PreviousSessionId()));
    Drain();
    EXPECT_EQ(server.Https().Requests("POST .*summary").size(), 5);
    EXPECT_EQ(Delivered().size(), 1);
    EXPECT_EQ(Settings::Exercise().CurrentResultsJson(), "");
}

TEST_F(AnswerQueueTest, AnswersWaitForTheirOwnUsersNextLogin)
{
    BeginExercise();
    Answer(0);
    Broadcast(this, AppCycleEvents::UserLoggedOut);
    LogIn("fade");
    GoHome();
    Advance(2);
    EXPECT_TRUE(Queue().HoldsNothingUp());
    EXPECT_THAT(underWay, IsEmpty());
    EXPECT_EQ(Posts(), 0);

    LogIn("repeated-learning");
    GoHome();
    Drain();
    EXPECT_THAT(Delivered(), ElementsAre("1F", "1S"));
}

TEST_F(AnswerQueueTest, OnlyWhatIsDamagedIsKeptApart)
{
    BeginExercise();
    Answer(0);
    const QString stored = Settings::Exercise().CurrentResultsJson();
    // The form of before, in which only the whole store names its assignment, is read as well.
    const QString older = QString(stored).remove(QRegularExpression(R"(,\s*"\$assignmentId": \d+)"));
    ASSERT_NE(older, stored);
    const std::tuple<QString, QStringList, size_t> cases[] = {
        {stored.left(100), {}, 1},
        {QString(stored).replace("FirstAnswer", "Damaged"), {"1S"}, 2},
        // Of an assignment that the user data no longer names: sent as it is.
        {QString(older).replace("\"assignmentId\": 11", "\"assignmentId\": 3"), {"1S", "1F"}, 2},
    };
    for (const auto& [text, delivered, damaged] : cases) {
        Settings::Exercise().SetCurrentResultsJson(text);
        Restart();
        GoHome();
        Drain();
        EXPECT_EQ(Delivered(), delivered);
        EXPECT_EQ(Settings::Exercise().CurrentResultsJson(), "");
        EXPECT_EQ(DamagedRecords::Load().size(), damaged);
    }
    const std::vector<DamagedRecord> kept = DamagedRecords::Load();
    ASSERT_EQ(kept.size(), 2);
    EXPECT_EQ(kept[0].Text(), stored.left(100));
    EXPECT_THAT(kept[1].Text()->toStdString(), testing::HasSubstr("Damaged"));
}

/// What cannot be read of one store, a record of it or all of it, waits apart with its text, while the rest goes on.
struct Damage {
    const char* name;
    /// Where it is kept from.
    QString store;
    /// Damages what is stored, and gives the text that is to be kept apart.
    std::function<QString(const QString& answers, const QString& reports)> damage;
    /// Of the answer and the pause given before the damage.
    QStringList delivered;
    bool isPauseDelivered;
    bool isEncrypted = false;

    friend void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }
};

class DamagedStoreTest : public AnswerQueueTest, public testing::WithParamInterface<Damage> {
public:
    /// One character of its encrypted cell changed, which no key decrypts. Nothing may be stored after it before the
    /// settings are opened again.
    static QString Undecryptable(const char* prefix)
    {
        const QString key = prefix + ToText(Settings::User().UserId());
        SettingsBase file("exercise", FileLocation::UserFolder);
        QString cell = file.Table().Cell("value", key);
        const qsizetype middle = cell.size() / 2;
        cell[middle] = cell[middle] == 'A' ? 'B' : 'A';
        file.Set(key, cell);
        return cell;
    }
};

TEST_P(DamagedStoreTest, IsKeptApartWithItsTextWhileTheOthersAndALaterPauseAreSent)
{
    const Damage& damage = GetParam();
    BeginExercise();
    const int session = Settings::Exercise().PreviousSessionId();
    device.SetNetwork(NetworkReachability::NotReachable);
    Answer(0);
    Queue().Report(SessionReport(session, std::nullopt, "0.00:01:30"));
    const QString damaged =
        damage.damage(Settings::Exercise().CurrentResultsJson(), Settings::Exercise().SessionReportsJson());

    Restart();
    device.SetNetwork(NetworkReachability::ReachableViaLocalAreaNetwork);
    GoHome();
    Queue().Report(SessionReport(session, std::nullopt, "0.00:00:45"));
    DrainAll();
    EXPECT_EQ(Delivered(), damage.delivered);
    std::vector<QString> pauses{"0.00:00:45"};
    if (damage.isPauseDelivered)
        pauses.insert(pauses.begin(), "0.00:01:30");
    // The later pause may go before the stored one, which waits for the stored answers to be queued again.
    EXPECT_THAT(server.AccountOf(account).sessions[0].pauses, testing::UnorderedElementsAreArray(pauses));
    EXPECT_EQ(Settings::Exercise().CurrentResultsJson(), "");
    EXPECT_EQ(Settings::Exercise().SessionReportsJson(), "");

    // Kept until it is recovered, through restarts too.
    Restart();
    const std::vector<DamagedRecord> kept = DamagedRecords::Load();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept[0].Store(), damage.store);
    EXPECT_EQ(kept[0].Text(), damaged);
    EXPECT_EQ(kept[0].IsEncrypted().value_or(false), damage.isEncrypted);
}

INSTANTIATE_TEST_SUITE_P(AnswerQueueTest, DamagedStoreTest,
    testing::Values(Damage{"AReportWithoutMembersOfItsOwn", "session reports",
                        [](const QString&, const QString& reports) {
                            Settings::Exercise().SetSessionReportsJson(
                                QString(reports).replace(0, 1, R"([{"$faults": 1},)"));
                            return QString(R"({"$faults":1})");
                        },
                        {"1F", "1S"}, true},
        Damage{"AReportThatIsNoObject", "session reports",
            [](const QString&, const QString& reports) {
                Settings::Exercise().SetSessionReportsJson(QString(reports).replace(0, 1, R"(["a pause",)"));
                return QString(R"("a pause")");
            },
            {"1F", "1S"}, true},
        Damage{"ReportsThatAreNotJson", "session reports",
            [](const QString&, const QString& reports) {
                Settings::Exercise().SetSessionReportsJson(reports.chopped(2));
                return reports.chopped(2);
            },
            {"1F", "1S"}, false},
        Damage{"AnAnswerThatIsNoObject", "answers",
            [](const QString& answers, const QString&) {
                Settings::Exercise().SetCurrentResultsJson(QString(answers).replace(
                    QRegularExpression(R"("answerRequests":\s*\[)"), R"("answerRequests": ["an answer",)"));
                return QString(R"("an answer")");
            },
            {"1F", "1S"}, true},
        Damage{"AnswersThatAreNotJson", "answers",
            [](const QString& answers, const QString&) {
                Settings::Exercise().SetCurrentResultsJson(answers.left(100));
                return answers.left(100);
            },
            {}, true},
        Damage{"AnswersThatCannotBeDecrypted", "answers",
            [](const QString&, const QString&) { return DamagedStoreTest::Undecryptable("current-results-"); }, {},
            true, true},
        Damage{"ReportsThatCannotBeDecrypted", "session reports",
            [](const QString&, const QString&) { return DamagedStoreTest::Undecryptable("session-reports-"); },
            {"1F", "1S"}, false, true}),
    [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

TEST_F(AnswerQueueTest, AnAnswerOfTheFormOfBeforeKeepsItsAssignmentWhenOneOfAnotherJoinsIt)
{
    BeginExercise();
    server.Https().Inject(Fault::Fail(503).Times(1000));
    Answer(0);
    const QString stored = Settings::Exercise().CurrentResultsJson();
    const QString older = QString(stored)
                              .remove(QRegularExpression(R"(,\s*"\$assignmentId": \d+)"))
                              .replace("\"assignmentId\": 11", "\"assignmentId\": 3");
    ASSERT_NE(older, stored);
    Settings::Exercise().SetCurrentResultsJson(older);

    RequestsContainer container = RequestsContainer::Load();
    ASSERT_TRUE(container.Add({.record = RecordFor(1, Enums::AnswerNumber::FirstAnswer), .assignmentId = 11}));
    std::vector<int> assignments;
    for (const PendingAnswer& answer : RequestsContainer::Load().AnswerRequests())
        assignments.push_back(answer.assignmentId);
    EXPECT_THAT(assignments, ElementsAre(3, 3, 11));
}

TEST_F(AnswerQueueTest, WithoutANetworkTheQueueLooksLessAndLessOftenAndAtOnceWhenTheLinkChanges)
{
    BeginExercise();
    // Nothing answers the probes, though the device has its link.
    device.pinger->answers = false;
    Answer(0);
    RunFor(600, 0.5);
    const qsizetype probes = device.pinger->addresses.size();
    EXPECT_THAT(probes, AllOf(Ge(15), Le(35)));
    EXPECT_EQ(Posts(), 0);
    device.pinger->answers = true;
    RunFor(31);
    EXPECT_THAT(Delivered(), ElementsAre("1F", "1S"));

    // A link that comes back is tried at once, however long the wait has grown.
    device.SetNetwork(NetworkReachability::NotReachable);
    Answer(1);
    RunFor(300, 0.5);
    device.SetNetwork(NetworkReachability::ReachableViaLocalAreaNetwork);
    RunFor(2);
    EXPECT_THAT(Delivered(), ElementsAre("1F", "1S", "2F", "2S"));
}

TEST_F(AnswerQueueTest, AnAnswerThatCannotBeStoredIsSentButNotReportedAsStored)
{
    BeginExercise();
    int stored = 0;
    Queue().AnswerStored.Connect(this, [&](const PendingAnswer&) { ++stored; });
    Answer(0);
    Files::CreateFolder(DataFolder::Path() + "/exercise.txt.tmp");
    Answer(1);
    Drain();
    EXPECT_EQ(stored, 2);
    EXPECT_THAT(Delivered(), ElementsAre("1F", "1S", "2F", "2S"));
    TakeLog(LogType::Exception);
}

}
}
