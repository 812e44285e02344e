/*
 * Plays assignments of one account while the server, the network, the login, the disk or the clock
 * misbehaves, and checks what becomes of the load, the answers and the session. The server's fault
 * rules pick requests by route and body, the participant plays on meanwhile, and the tests compare
 * three things: what the screen shows, which requests went out, and what the server's account
 * holds. A full session has five answers, those of steps 301 to 304 and the summary, which counts
 * as step 0. Faults have to be set before the requests they are meant for, and request lists
 * cleared before the part that is counted.
 */
#include "app/settings/Settings.h"
#include "exercise/model/ExerciseDefinition.h"
#include "exercise/model/answers/SetAsideAnswers.h"
#include "exercise/run/ExerciseObserver.h"
#include "exercise/run/queue/AnswerStepObserver.h"
#include "foundation/events/EventManager.h"
#include "host/files/DataFolder.h"
#include "host/files/Files.h"
#include "host/frames/FrameLoop.h"
#include "host/values/WallClock.h"
#include "screens/flow/AuthenticationObserver.h"
#include "support/journey/Journey.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace Quorvane::Veltaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Root passes every permission check. While this lives, the calling thread, which writes the settings, does not.
class WithoutPermissionOverride {
public:
    // Lowers only the effective set and leaves the permitted one alone, which is what allows the
    // destructor to raise the capability again. The raw calls act on the calling thread alone, so
    // other threads of the process keep their rights.
    WithoutPermissionOverride()
    {
        syscall(SYS_capget, &_header, _saved);
        __user_cap_data_struct lowered[2] = {_saved[0], _saved[1]};
        lowered[0].effective &= ~(1U << CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &_header, lowered);
    }
    // Has to run on the thread that ran the constructor: the header names "the calling thread",
    // whichever that is now.
    ~WithoutPermissionOverride() { syscall(SYS_capset, &_header, _saved); }
    // A copy would put the saved rights back a second time, at the end of its own life.
    WithoutPermissionOverride(const WithoutPermissionOverride&) = delete;
    WithoutPermissionOverride& operator=(const WithoutPermissionOverride&) = delete;

private:
    // The 0 is the thread id, and stands for the calling thread.
    __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3, 0};
    // Version 3 of the interface takes 64 capabilities in two halves of 32 bits, so the kernel
    // reads and writes two elements. CAP_DAC_OVERRIDE lies in the first.
    __user_cap_data_struct _saved[2]{};
};

class ExerciseRun : public Journey {
protected:
    // Does not launch, so that a test can set its faults before the app sends its first request.
    ExerciseRun()
    {
        account = "fade";
        RememberLogin();
    }

    // Fetches the session anew at each call, so that a condition built on it sees answers that
    // arrived since the last look.
    Server::Session FirstSession() { return server.AccountOf(account).sessions.at(0); }

    void PlayUntilAnswered(size_t count)
    {
        // At least this many: another answer can arrive between two looks, so a test that needs
        // the exact number has to ask for it afterwards.
        participant->PlayUntil("the answers", [&] { return FirstSession().answers.size() >= count; });
    }

    /// The backend fails every answer.
    void GoHomeWithAnswersPending()
    {
        // Lasts until the test clears the faults. The summary goes by another route and is not
        // matched by this pattern.
        server.Https().Inject(Fault::Fail(503).On("POST .*/answers/"));
        Launch();
        participant->PlayUntil(Target("assignment_results_pending_popup_text"));
        robot->Tap("btn_ok");
        robot->WaitFor("header_assignment_results_pending");
    }

    /// From now on, until the exercise starts.
    void WatchForTheStart()
    {
        // Has to be reset, or WatchTheLoad would take an earlier start for this one and return at
        // once. For the same reason the watch is set before the load can finish: a start that came
        // earlier would not be noticed.
        hasStarted = false;
        startWatch.emplace();
        Utilities::EventManagerRepository::Instance().GetEventManager<ExerciseEvents>().AddListener(
            ExerciseEvents::ExerciseStarted, &*startWatch, [this] { hasStarted = true; });
    }

    /// Until the exercise has started, or `end`: meanwhile, whenever the robot looks, a sign shows that the load
    /// goes on, and no popup that it failed.
    void WatchTheLoad(std::optional<Clock::Instant> end = {})
    {
        // Without an end, the load has three minutes, and a start is demanded. With one, running
        // out of time is no failure, and the caller checks hasStarted itself if it matters.
        const Clock::Instant until = end.value_or(Clock::Now() + std::chrono::minutes(3));
        while (!hasStarted && Clock::Now() < until) {
            // A failed ASSERT leaves only this method; the test that called it goes on with its
            // next line.
            ASSERT_FALSE(Robot::Sees("header_load_assignment_failed")) << "The load failed";
            const bool isWorking =
                Robot::Sees(Target::Screen("WaitingIndicator")) || Robot::Sees(Target::Screen("LoadingScreen"));
            ASSERT_TRUE(isWorking) << "No sign of work";
            // The step between two looks: a sign that is gone for less than half a second can go
            // unnoticed.
            robot->LetTimePass(0.5);
        }
        EXPECT_TRUE(hasStarted || end);
    }

    // Set by the listener of WatchForTheStart, read by WatchTheLoad and by tests.
    bool hasStarted = false;
    // Holds the listener's owner; emplace destroys the one before it, so each watch gets its own.
    std::optional<Tracked> startWatch;

    void PlayToTheEndOfTheAssignment()
    {
        // Goes by the server's state and not by the screen, so the end of the session has arrived
        // there too when this returns.
        participant->PlayUntil("the end", [this] { return FirstSession().state == "Finished"; });
    }

    /// The robot thinks between 0.3 and 1.2 seconds before it taps.
    void ExpectTrueReactionTimes()
    {
        std::vector<double> seconds;
        for (const Server::Answer& answer : FirstSession().answers) {
            const QJsonObject body = QJsonDocument::fromJson(answer.body.toUtf8()).object();
            if (body.contains("reactionTime"))
                seconds.push_back(TimeSpan::TryParse(body["reactionTime"].toString()).value().TotalSeconds());
        }
        // One answer, the summary, has no reaction time: five answers give four times. Without
        // this count, answers that lack the field would slip through the range check below.
        EXPECT_EQ(seconds.size(), FirstSession().answers.size() - 1);
        // The upper bound leaves 0.1 s above the robot's longest thinking time, for the frames
        // until the tap counts.
        EXPECT_THAT(seconds, testing::Each(testing::AllOf(testing::Ge(0.3), testing::Le(1.3))));
    }
};

TEST_F(ExerciseRun, EachPassingFaultOfTheLoadIsAskedForAgainByItselfAndAloneWithASignOfWork)
{
    Launch();
    robot->WaitFor("btn_start_next_exercise");
    // What was asked for on the way home would otherwise count as a repetition below.
    server.Https().ClearRequests();
    const QString routes[] = {
        "GET /api/v1/Assignments/", "PUT /api/v1/Sessions/", "GET .*/steps/", "GET .*/fade/\\d+/image"};
    for (const QString& route : routes)
        server.Https().Inject(Fault::Fail(503).On(route).Times(1));
    // Looks also while the robot waits outside WatchTheLoad, for instance until the load begins,
    // so that a popup that shows only briefly there is caught too.
    robot->StillWaiting().Connect(Owner::Forever(), [] {
        if (Robot::Sees("header_load_assignment_failed"))
            Robot::GiveUp("A passing fault failed the load");
    });

    WatchForTheStart();
    participant->PlayUntil("the load", [this] { return !Requests("GET /api/v1/Assignments/").empty(); });
    WatchTheLoad();
    for (const QString& route : routes) {
        QStringList lines = Requests(route);
        // removeDuplicates returns how many lines it took out. One means that a single request
        // went out twice: of 301, 301, 302, 303 and 304 it removes one. With 0 the fault was never
        // made good, and with 2 something was asked for once too often.
        EXPECT_EQ(lines.removeDuplicates(), 1) << route.toStdString();
    }
    // The exercise is running now, and the screen must not go dark in it; the setting is given
    // back after its end.
    EXPECT_EQ(device.screenSleep->Timeout(), SleepTimeout::NeverSleep);
    PlayToTheEndOfTheAssignment();
    robot->WaitUntil(
        "the screen may sleep", [this] { return device.screenSleep->Timeout() == SleepTimeout::SystemSetting; });
}

TEST_F(ExerciseRun, AStepWhoseReplyAsksToWaitIsAskedForAgainOnlyThenWithASignOfWork)
{
    Launch();
    robot->WaitFor("btn_start_next_exercise");
    const QString step = "GET .*/steps/303";
    server.Https().Inject(Fault::Fail(503).WithHeader("Retry-After", "20").On(step).Times(1));
    WatchForTheStart();
    participant->PlayUntil("the load of a step", [&] { return !Requests(step).empty(); });
    // Stops one second before the 20 s are over, to show that nothing was sent early. The next try
    // then has 3 s, so it comes between about 19 and 22 s after the reply.
    WatchTheLoad(Clock::Now() + std::chrono::seconds(19));
    EXPECT_THAT(Requests(step), testing::SizeIs(1));
    const Clock::Instant asked = Clock::Now();
    robot->WaitUntil("the next try", [&] { return Requests(step).size() > 1; });
    EXPECT_LE(Clock::ToSeconds(Clock::Now() - asked), 3);
    WatchTheLoad();
    PlayToTheEndOfTheAssignment();
}

TEST_F(ExerciseRun, ASlowNetworkLoadsTheNextTaskWhileItLastsWithASignOfWork)
{
    using namespace std::chrono_literals;
    speed = 1;
    Launch();
    robot->WaitFor("btn_start_next_exercise");
    robot->Pace().SetWaitsForNetwork(false);
    server.Https().ClearRequests();
    // Every reply takes 5 to 20 s, and the client waits 10 s for one.
    server.Https().Inject(Fault::Delay(20s).ByChance(0.2, 1));
    // The rules are tried in this order, so each chance applies to what the earlier ones left: 0.2
    // of all, then 0.25 of 0.8, which is 0.2, then 0.33 of 0.6, again about 0.2. The remaining 0.4
    // take 5 s. So about two replies in five come after the client has stopped waiting.
    server.Https().Inject(Fault::Delay(12s).ByChance(0.25, 2));
    server.Https().Inject(Fault::Delay(8s).ByChance(0.33, 3));
    server.Https().Inject(Fault::Delay(5s));
    const Clock::Instant end = Clock::Now() + 10min;

    WatchForTheStart();
    participant->PlayUntil("the load", [this] { return !Requests("GET /api/v1/Assignments/").empty(); });
    WatchTheLoad(end);
    // Needed here because WatchTheLoad, given an end, also accepts a load that is still going on.
    EXPECT_TRUE(hasStarted);
    // Some replies came after the time-out, so that their requests were sent again; the load took whichever came.
    QStringList lines = Requests();
    // Shows that the delays did their work: without a repeated line, no reply was late and the
    // test would have proved nothing.
    EXPECT_GT(lines.removeDuplicates(), 0);
    server.Https().ClearFaults();
    PlayToTheEndOfTheAssignment();
}

TEST_F(ExerciseRun, TheLoadsPopupOfALostConnectionClosesByItselfOnceItIsBackAndTheLoadGoesOn)
{
    Launch();
    robot->WaitFor("btn_start_next_exercise");
    // The reply to step 303 is held back for good, so the robot's pace must not wait for it.
    robot->Pace().SetWaitsForNetwork(false);
    server.Https().ClearRequests();
    server.Https().Inject(Fault::Hold().On("GET .*/steps/303"));
    WatchForTheStart();
    participant->PlayUntil("the load of a step", [this] { return !Requests("GET .*/steps/303").empty(); });
    robot->LetTimePass(0.5);
    Photograph("load-under-way");
    // Both sides are cut: the device reports no network, and the server no longer answers. Either
    // alone would be a different case.
    device.SetNetwork(NetworkReachability::NotReachable);
    server.Https().GoAway();
    robot->WaitFor("text_load_assignment_failed");
    Photograph("load-without-connection");
    // Long enough to show that the popup stays for as long as the connection is gone, and does not
    // close by its own time.
    robot->LetTimePass(20);
    EXPECT_TRUE(Robot::Sees("text_load_assignment_failed"));

    // The fault goes first, or the next request for step 303 would be held as well. The requests
    // are cleared before the server is back, so that the counts below begin with the return.
    server.Https().ClearFaults();
    robot->Pace().SetWaitsForNetwork(true);
    server.Https().ClearRequests();
    server.Https().ComeBack();
    device.SetNetwork(NetworkReachability::ReachableViaLocalAreaNetwork);
    robot->WaitUntilGone("text_load_assignment_failed");
    WatchTheLoad();
    // What had arrived was kept.
    EXPECT_THAT(Requests("GET .*/steps/30[12]$"), IsEmpty());
    // Exactly one: the step that was held is asked for again, and not once by the popup and once
    // more by the load.
    EXPECT_THAT(Requests("GET .*/steps/303$"), testing::SizeIs(1));
    PlayToTheEndOfTheAssignment();
}

TEST_F(ExerciseRun, CancelInTheLoadsPopupOfALostConnectionEndsTheLoadAndLeadsHome)
{
    Launch();
    robot->WaitFor("btn_start_next_exercise");
    robot->Pace().SetWaitsForNetwork(false);
    server.Https().Inject(Fault::Hold().On("GET .*/steps/303"));
    participant->PlayUntil("the load of a step", [this] { return !Requests("GET .*/steps/303").empty(); });
    device.SetNetwork(NetworkReachability::NotReachable);
    server.Https().GoAway();
    robot->Tap("btn_cancel");
    robot->WaitFor("btn_start_next_exercise");

    server.Https().ClearFaults();
    robot->Pace().SetWaitsForNetwork(true);
    server.Https().ComeBack();
    device.SetNetwork(NetworkReachability::ReachableViaLocalAreaNetwork);
    // Cleared only when the connection is back, because a load that had merely been hidden would
    // now go on. A minute without a request for a step, a stimuli set or a picture shows that it
    // has ended.
    server.Https().ClearRequests();
    robot->LetTimePass(60);
    EXPECT_THAT(Requests("/steps/|/stimuli-sets/|/image"), IsEmpty());
    EXPECT_FALSE(Robot::Sees(Target::Screen("WaitingIndicator")));
    PlayToTheEndOfTheAssignment();
}

TEST_F(ExerciseRun, ALoadThatKeepsFailingWhileConnectedSaysSoWithinHalfAMinuteAndLetsTheParticipantGoHome)
{
    using namespace std::chrono_literals;
    Launch();
    robot->WaitFor("btn_start_next_exercise");
    // A step, behind the sign of work, and a picture, behind the loading screen: home by the back key, and by Cancel;
    // or the popup closes by itself once a request of the load gets through, and the load goes on.
    enum class WayOut { BackKey, Cancel, ItGetsThrough };
    struct Case {
        QString route;
        const char* text;
        WayOut wayOut;
    };
    const Case cases[] = {{"GET .*/steps/303", "text_load_assignment_failed", WayOut::BackKey},
        {"GET .*/fade/\\d+/image", "text_load_assignment_images_failed", WayOut::Cancel},
        {"GET .*/fade/\\d+/image", "text_load_assignment_images_failed", WayOut::ItGetsThrough}};
    for (const auto& [route, text, wayOut] : cases) {
        SCOPED_TRACE(route.toStdString());
        server.Https().ClearRequests();
        server.Https().Inject(Fault::Fail(503).On(route));
        participant->PlayUntil("the load", [&] { return !Requests(route).empty(); });
        const Clock::Instant first = Clock::Now();
        robot->WaitFor(text);
        // Half a minute from the first request of the route to the popup, with a second to either
        // side for the robot's looks.
        EXPECT_THAT(Clock::ToSeconds(Clock::Now() - first), testing::AllOf(testing::Ge(29), testing::Le(31)));
        EXPECT_TRUE(Robot::Sees("btn_cancel"));
        if (wayOut != WayOut::ItGetsThrough)
            Photograph(wayOut == WayOut::BackKey ? "load-failing-step" : "load-failing-picture");

        // Try again asks at once, where the pace would wait half a minute, and its fault brings the popup back.
        robot->LetTimePass(5);
        // Counted right before the tap, so that only a request sent after it can end the wait.
        const qsizetype tries = Requests(route).size();
        robot->Tap("try_again");
        const Clock::Instant tapped = Clock::Now();
        robot->WaitUntil("the next try", [&] { return Requests(route).size() > tries; });
        EXPECT_LE(Clock::ToSeconds(Clock::Now() - tapped), 1);
        // Gives the old popup time to go, so that the next wait finds the one that the new fault
        // brings.
        robot->LetTimePass(1);
        robot->WaitFor(text);

        if (wayOut == WayOut::ItGetsThrough) {
            // The picture that failed last gets through, while the others wait: only its reply can close the popup.
            const QString others = Format("^(?!{0}$){1}", QRegularExpression::escape(Requests(route).back()), route);
            // The popup may close and the exercise start soon after, so the watch is set before
            // the faults change.
            WatchForTheStart();
            robot->Pace().SetWaitsForNetwork(false);
            server.Https().ClearFaults();
            server.Https().Inject(Fault::Hold().On(others));
            robot->WaitUntil("the popup closed by itself", [&] { return !Robot::Sees(text); });
            server.Https().ClearFaults();
            robot->Pace().SetWaitsForNetwork(true);
            WatchTheLoad();
            // This way out leads into the exercise and not home, so the checks for home do not
            // apply. It has to be the last case.
            break;
        }
        wayOut == WayOut::BackKey ? robot->PressBack() : robot->Tap("btn_cancel");
        robot->WaitUntil(
            "home", [] { return Robot::Sees("btn_start_next_exercise") || Robot::Sees("btn_resume_exercise"); });
        server.Https().ClearFaults();
        server.Https().ClearRequests();
        robot->LetTimePass(60);
        // The faults are gone by now, so a load that still lived would get through and be seen
        // here.
        EXPECT_THAT(Requests("/steps/|/stimuli-sets/|/image"), IsEmpty());
        EXPECT_FALSE(Robot::Sees(Target::Screen("WaitingIndicator")));
    }
    PlayToTheEndOfTheAssignment();
}

TEST_F(ExerciseRun, ALoadThatIsRefusedSaysSoAndLeadsHome)
{
    Launch();
    for (const QString route : {"GET /api/v1/Assignments/", "PUT /api/v1/Sessions/", "GET .*/steps/"}) {
        SCOPED_TRACE(route.toStdString());
        // Refuses one request, each time a later stage of the load: the assignment, the session, a
        // step. The next round's load gets past the earlier stages, because their fault is used
        // up.
        server.Https().Inject(Fault::Fail(404, R"({"errors": [{"errorCode": "NotFound"}]})").On(route).Times(1));
        participant->PlayUntil(Target("text_load_assignment_refused"));
        // A refusal would come again, so the popup must not offer another try as it does for a
        // fault that may pass.
        EXPECT_FALSE(Robot::Sees("try_again"));
        EXPECT_FALSE(Robot::Sees("text_load_assignment_failed"));
        robot->Tap("btn_continue_to_main_menu");
        robot->WaitFor("btn_start_next_exercise");
    }
    PlayToTheEndOfTheAssignment();
}

TEST_F(ExerciseRun, AResumeWithoutANetworkSaysSoAndThenGoesOnWhereItStopped)
{
    Launch();
    PlayUntilAnswered(2);
    // The pause is recorded before the second Launch, which stands for a restart of the app.
    ExerciseObserver::Instance().AddPause(DateTimeOffset::Now(), DateTimeOffset::Now());
    Launch();
    robot->WaitFor("btn_resume_exercise");
    // Answers still waiting would be sent after the network is back, and would spoil the count of
    // two below.
    robot->WaitUntil("an empty queue", [] { return AnswerStepObserver::Instance().HoldsNothingUp(); });

    device.SetNetwork(NetworkReachability::NotReachable);
    robot->Tap("btn_resume_exercise");
    robot->WaitFor("text_load_assignment_failed");
    robot->LetTimePass(5);
    EXPECT_TRUE(Robot::Sees("text_load_assignment_failed"));
    // Before the network returns, since the resume then goes on without a tap.
    WatchForTheStart();
    device.SetNetwork(NetworkReachability::ReachableViaLocalAreaNetwork);
    server.Https().ClearRequests();
    // Its "try again" comes by itself.
    robot->WaitUntilGone("text_load_assignment_failed");
    WatchTheLoad();
    PlayUntilAnswered(4);
    // Four answers less the two from before the restart: none is sent a second time.
    EXPECT_EQ(Requests("POST .*/answers/").size(), 2);

    // The pause from before the restart still counts, but not in the next assignment.
    ExerciseObserver::Instance().AddPause(DateTimeOffset::Now(), DateTimeOffset::Now());
    // The pause from before the restart and this one together use up what one assignment allows.
    EXPECT_FALSE(ExerciseObserver::Instance().CanPause());
    participant->PlayUntil(
        "the next assignment", [this] { return !server.AccountOf(account).sessions.at(1).answers.empty(); });
    EXPECT_TRUE(ExerciseObserver::Instance().CanPause());
}

TEST_F(ExerciseRun, TheSessionStaysOpenUntilItsLastAnswerIsDelivered)
{
    GoHomeWithAnswersPending();
    // The exercise is over for the participant, but the session must not be closed while answers
    // are missing at the server.
    EXPECT_EQ(FirstSession().state, "Active");

    server.Https().ClearFaults();
    robot->WaitUntil("the session's end", [this] { return FirstSession().state == "Finished"; });
    EXPECT_EQ(FirstSession().answers.size(), 5);
}

TEST_F(ExerciseRun, PendingAnswersAskForTheUserDataLessAndLessOften)
{
    GoHomeWithAnswersPending();
    robot->LetTimePass(60);

    // From the second minute on, at the longest wait.
    server.Https().ClearRequests();
    // Five requests in these 120 s mean one every 24 s on average, at the most frequent.
    robot->LetTimePass(120);
    EXPECT_LE(Requests("GET /api/v1/Subjects/current$").size(), 5);
    EXPECT_TRUE(Robot::Sees("header_assignment_results_pending"));
}

TEST_F(ExerciseRun, TheEndOfTheSessionIsSentAgainUntilTheBackendHasIt)
{
    const QString finished = R"("state":\s*"Finished")";
    // Picks the request by its body, so that other updates of the session get through and only the
    // one that ends it fails.
    server.Https().Inject(Fault::Fail(503).On("PUT /api/v1/Sessions/").Carrying(finished).Times(4));
    Launch();
    // Nobody is asked to send it again: a popup can be replaced, or wait behind another.
    bool offeredRetry = false;
    participant->PlayUntil("the end", [&] {
        // Remembers a single sighting: the popup could be gone again by the time the end has
        // arrived.
        offeredRetry = offeredRetry || Robot::Sees("try_again");
        return FirstSession().state == "Finished";
    });
    EXPECT_FALSE(offeredRetry);
    // Four failures and the one that succeeds. A sixth would mean that it was sent on after the
    // backend had it.
    EXPECT_EQ(server.Https().Requests("PUT /api/v1/Sessions/", finished).size(), 5);
    EXPECT_EQ(FirstSession().stepsProcessedAtEnd, 5);
}

TEST_F(ExerciseRun, ATokenThatExpiresDuringTheTaskIsRenewedOnceAndLosesNoAnswer)
{
    Launch();
    PlayUntilAnswered(2);
    server.ExpireTokens();
    server.Https().ClearRequests();
    // Taken from the account and not assumed to be three, because more than two answers may have
    // arrived. With two there, three are left, and at most four requests may go out.
    const size_t left = 5 - FirstSession().answers.size();
    PlayToTheEndOfTheAssignment();
    EXPECT_THAT(Requests("POST /api/v1/Login/refresh"), testing::SizeIs(1));
    EXPECT_EQ(FirstSession().answers.size(), 5);
    // Only the first one after the expiry goes out twice.
    EXPECT_LE(Requests("POST .*/answers/").size(), left + 1);
}

TEST_F(ExerciseRun, WhatIsGivenAfterTheLoginEndedReachesTheBackendOnceTheSameParticipantIsBack)
{
    Launch();
    PlayUntilAnswered(2);
    server.ExpireTokens();
    // Without this, the app would renew its token and go on; now the renewal fails as well and the
    // login ends.
    server.ExpireRefreshTokens();
    server.Https().ClearRequests();
    // The participant plays on to the end of the assignment, and is then logged out.
    participant->PlayUntil("the logout", [] { return !AuthenticationObserver::Instance().IsLoggedIn(); });
    EXPECT_THAT(Requests("POST /api/v1/Login/refresh"), testing::SizeIs(1));
    // The answers given after the expiry are held back once the renewal has failed, so no more
    // than the first of them can have been tried.
    const size_t tried = Requests("POST .*/answers/").size();
    EXPECT_LE(tried, 1);
    robot->LetTimePass(30);
    EXPECT_EQ(Requests("POST .*/answers/").size(), tried) << "Nothing more goes under the ended login.";
    EXPECT_EQ(FirstSession().answers.size(), 2);

    server.Https().ClearRequests();
    // The player logs in again on the way, which is what releases the held answers.
    PlayToTheEndOfTheAssignment();
    // Each of the other three once, as it was first given: none of their steps was asked again.
    EXPECT_EQ(FirstSession().answers.size(), 5);
    // Two and not three, because the third missing answer is the summary, whose route this pattern
    // does not match.
    EXPECT_THAT(Requests("POST .*/answers/"), testing::SizeIs(2));
    EXPECT_THAT(Requests("POST /api/v1/Login/refresh"), testing::IsEmpty());
}

// One case of the test below: the status that the answers route gives for step 302, with the same
// error code "Unauthorized" in each case.
struct UnauthorizedAnswer {
    int status;
    /// The backend refuses the first renewal too, and so ends the login once.
    bool isLoginEndedOnce;
};

// GoogleTest finds this by its name and the argument's type, and uses it to print the case in its
// messages.
void PrintTo(const UnauthorizedAnswer& refusal, std::ostream* out)
{
    *out << refusal.status << (refusal.isLoginEndedOnce ? " after the end of a login" : "");
}

class AnAnswerRefusedAsUnauthorized : public ExerciseRun, public testing::WithParamInterface<UnauthorizedAnswer> { };

TEST_P(AnAnswerRefusedAsUnauthorized, EndsAtMostOneLoginAndIsKeptAsideWhileTheOthersGoOn)
{
    const UnauthorizedAnswer refusal = GetParam();
    // The \b ends the number, so that 3020 would not match.
    const QString refused = R"("stepId":\s*302\b)";
    server.Https().Inject(Fault::Fail(refusal.status, R"({"errors": [{"errorCode": "Unauthorized"}]})")
                              .On("POST .*/answers/")
                              .Carrying(refused));
    int logouts = 0;
    GetEventManager<AppCycleEvents>().AddListener(AppCycleEvents::UserLoggedOut, this, [&] { ++logouts; });
    Launch();
    robot->WaitFor("btn_start_next_exercise");
    // Set only when home is there, so that the one refusal falls to a renewal during the task and
    // not to one at the start.
    if (refusal.isLoginEndedOnce) {
        server.Https().Inject(Fault::Fail(401, R"({"errors": [{"errorCode": "InvalidRefreshToken"}]})")
                                  .On("POST /api/v1/Login/refresh")
                                  .Times(1));
    }
    PlayToTheEndOfTheAssignment();
    participant->PlayUntil("btn_start_next_exercise");

    EXPECT_EQ(logouts, refusal.isLoginEndedOnce ? 1 : 0);
    EXPECT_TRUE(AuthenticationObserver::Instance().IsLoggedIn());
    EXPECT_EQ(FirstSession().state, "Finished");
    // Five less the refused one: the answers behind it in the queue were not held up.
    EXPECT_EQ(FirstSession().answers.size(), 4);
    ASSERT_EQ(SetAsideAnswers::Load().size(), 1);
    EXPECT_EQ(SetAsideAnswers::Load()[0].StepId(), 302);
    // Under a login that the backend takes, each try is renewed once and refused again right after.
    const size_t underEndedLogin = refusal.isLoginEndedOnce ? 1 : 0;
    EXPECT_EQ(server.Https().Requests("POST .*/answers/", refused).size(),
        underEndedLogin + 2 * QueuePolicy::REFUSED_SEND_TRIES);
}

INSTANTIATE_TEST_SUITE_P(Journey, AnAnswerRefusedAsUnauthorized,
    testing::Values(UnauthorizedAnswer{401, false}, UnauthorizedAnswer{400, false}, UnauthorizedAnswer{403, false},
        UnauthorizedAnswer{401, true}, UnauthorizedAnswer{403, true}),
    [](const auto& info) {
        // Names have to differ and may hold only letters, digits and underscores: 401 appears
        // twice, as "401" and "401AfterAnEndedLogin".
        return std::to_string(info.param.status) + (info.param.isLoginEndedOnce ? "AfterAnEndedLogin" : "");
    });

TEST_F(ExerciseRun, AnAnswerThatTheBackendKeepsFailingHoldsBackNoOtherAndArrivesOnceItIsTaken)
{
    const QString failing = R"("stepId":\s*302\b)";
    // No route is given, so any request whose body carries this step fails, for as long as the
    // faults stand.
    server.Https().Inject(Fault::Fail(500).Carrying(failing));
    Launch();
    participant->PlayUntil("its first failure", [&] { return !server.Https().Requests("POST", failing).empty(); });
    const Clock::Instant firstFailure = Clock::Now();
    // The trials after it do not wait for it; the summary does, until it steps out of the way.
    PlayUntilAnswered(3);
    EXPECT_LT(Clock::ToSeconds(Clock::Now() - firstFailure), 60);
    PlayToTheEndOfTheAssignment();
    EXPECT_LT(Clock::ToSeconds(Clock::Now() - firstFailure), 180);
    EXPECT_EQ(FirstSession().answers.size(), 4);
    EXPECT_EQ(FirstSession().state, "Finished");
    // A status of 500 is no refusal of the answer itself, so it stays among the pending ones and
    // is tried again.
    EXPECT_THAT(SetAsideAnswers::Load(), testing::IsEmpty());

    // Once the backend's fix is there, it arrives, within five minutes.
    server.Https().ClearFaults();
    // One second more than the five minutes that the longest wait may take.
    robot->LetTimePass(301);
    EXPECT_EQ(FirstSession().answers.size(), 5);
    EXPECT_EQ(Settings::Exercise().CurrentResultsJson(), "");
}

TEST_F(ExerciseRun, ComingBackFromTheWifiSettingsShowsTheWaitBeforeTheLoad)
{
    Launch();
    robot->WaitFor("btn_start_next_exercise");
    // Mobile data makes the app ask before it loads, and its popup offers the way to the settings.
    device.SetNetwork(NetworkReachability::ReachableViaCarrierDataNetwork);
    participant->PlayUntil(Target("popup_mobile_data_text"));
    server.Https().ClearRequests();
    robot->Tap("btn_settings_wifi");
    robot->LetTimePass(1);
    // The exercise hides the indicator of its requests, but not this one.
    EXPECT_TRUE(Robot::Sees(Target::Screen("WaitingIndicator")));
    // The participant has not agreed to mobile data, so nothing may be loaded until the device
    // reports another network.
    EXPECT_THAT(Requests("GET /api/v1/Assignments/"), testing::IsEmpty());
    device.SetNetwork(NetworkReachability::ReachableViaLocalAreaNetwork);
    PlayToTheEndOfTheAssignment();
}

// One case of the test below. The two fields of text are keys that the player or the robot waits
// for, and onTheWay is null where nothing special shows.
struct RefusedStep {
    int stepId;
    /// What the participant sees on the way, if anything, and at the end of the session.
    const char* onTheWay;
    // Differs between the cases, because a late refusal is settled on the home screen, after the
    // page that ends the assignment.
    const char* atTheEnd;
};

void PrintTo(const RefusedStep& refused, std::ostream* out)
{
    *out << refused.stepId;
}

class AnAnswerRefusedForGood : public ExerciseRun, public testing::WithParamInterface<RefusedStep> { };

TEST_P(AnAnswerRefusedForGood, IsKeptAsideAndTheSessionEndsWithoutIt)
{
    const RefusedStep step = GetParam();
    const QString refused = Format(R"("stepId":\s*{0}\b)", step.stepId);
    // Counts anew at each call; it is used both after the first run and after the restart.
    const auto postsOfRefused = [&] { return server.Https().Requests("POST", refused).size(); };
    // A validation error would not be cured by a new login, so unlike "Unauthorized" it leads to
    // no renewal. The step is matched by the body alone, on whatever route it is sent.
    server.Https().Inject(Fault::Fail(400, R"({"errors": [{"errorCode": "ValidationError"}]})").Carrying(refused));
    Launch();
    if (step.onTheWay) {
        participant->PlayUntil(step.onTheWay);
        robot->WaitFor(step.atTheEnd);
    } else {
        participant->PlayUntil(step.atTheEnd);
    }

    EXPECT_EQ(FirstSession().state, "Finished");
    QStringList others{"301", "302", "303", "304", "0"};
    // The comparison below is of lists, so it checks the order too: without 302, the server must
    // have 301, 303, 304 and then 0.
    others.removeOne(ToText(step.stepId));
    QStringList delivered;
    for (const Server::Answer& answer : FirstSession().answers)
        delivered += ToText(answer.stepId);
    EXPECT_EQ(delivered, others);
    // Each of the four others went out once, and what is left over are the tries of the refused
    // one. With five of those, nine requests are expected.
    EXPECT_EQ(Requests("POST .*/answers/|POST .*/summary").size(), 4 + postsOfRefused());
    EXPECT_TRUE(
        TakeLog(LogType::Error)
            .join('\n')
            .contains(Format("Setting aside the answer of step {0}: refused for good, status 400", step.stepId)));

    // The answer kept aside has to outlast a restart, and must not be taken up for endless tries
    // after it.
    Launch();
    robot->WaitFor("btn_start_next_exercise");
    robot->LetTimePass(20);
    const std::vector<Api::SetAsideAnswer> kept = SetAsideAnswers::Load();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept[0].StepId(), step.stepId);
    EXPECT_EQ(kept[0].Status(), 400);
    EXPECT_LE(postsOfRefused(), 10);
}

INSTANTIATE_TEST_SUITE_P(Journey, AnAnswerRefusedForGood,
    testing::Values(
        // Set aside while the participant is still at it.
        RefusedStep{302, nullptr, "finish_assignment_header"},
        // Still being tried after the last step: the home screen waits, and then goes on.
        RefusedStep{304, "header_assignment_results_pending", "btn_start_next_exercise"}),
    [](const auto& info) { return "Step" + std::to_string(info.param.stepId); });

TEST_F(ExerciseRun, ABackendThatFailsForTwoMinutesIsAskedLessAndLessOftenAndGetsEveryAnswerOnce)
{
    // Both patterns are needed, since the summary does not go by the route of the other answers.
    const QString answers = "POST .*/answers/|POST .*/summary";
    server.Https().Inject(Fault::Fail(503).On(answers));
    Launch();
    participant->PlayUntil("the first answer", [&] { return !Requests(answers).empty(); });
    const Clock::Instant outage = Clock::Now();
    // The participant ends the assignment meanwhile, and waits at home.
    participant->PlayUntil("two minutes", [&] { return Clock::Now() - outage >= Clock::FromSeconds(120); });
    EXPECT_TRUE(Robot::Sees("header_assignment_results_pending"));
    server.Https().ClearFaults();
    const Clock::Instant back = Clock::Now();
    // Once more, to show that the next record starts again with the shortest wait.
    server.Https().Inject(Fault::Fail(503).On("POST .*/summary").Times(1));
    robot->WaitFor("btn_start_next_exercise");
    // The queue may just have begun its longest wait when the backend returns; the 15 s on top are
    // for sending what has gathered and for the way home.
    EXPECT_LE(Clock::ToSeconds(Clock::Now() - back), QueuePolicy::HEARD_LONGEST_WAIT_SECONDS + 15);

    EXPECT_EQ(FirstSession().state, "Finished");
    EXPECT_EQ(FirstSession().answers.size(), 5);
    const auto posts = server.Https().Requests(answers);
    // Whole-number division, so that 200 and 201 both count as 2. One success for each answer, and
    // no more.
    EXPECT_EQ(std::ranges::count_if(posts, [](const auto& post) { return *post.status / 100 == 2; }), 5);
    // A conflict would mean that an answer which the backend already had was sent to it again.
    EXPECT_EQ(std::ranges::count_if(posts, [](const auto& post) { return *post.status == 409; }), 0);

    std::vector<double> waits;
    const QRegularExpression wait(R"(The queue goes on in ([\d.]+) s\.)");
    for (const QString& line : TakeLog(LogType::Log)) {
        if (const auto found = wait.match(line); found.hasMatch())
            waits.push_back(found.captured(1).toDouble());
    }
    // Longer and longer during the assignment; once home's user data shows that the backend is there, from 10 s to
    // a minute; and after the outage, for the summary's own fault, the shortest wait again.
    ASSERT_FALSE(waits.empty());
    // The summary's own fault came last, so its wait is the last in the log. It is taken off
    // because it belongs to neither of the two ranges below.
    EXPECT_EQ(waits.back(), 0.5);
    waits.pop_back();
    // The first wait of this length marks where the queue has heard from the backend. The waits
    // before it double from 0.5 s, through 8 to 16, and so never hit 10 themselves.
    const auto heard = std::ranges::find(waits, QueuePolicy::HEARD_SHORTEST_WAIT_SECONDS);
    ASSERT_NE(heard, waits.end());
    // Five waits at least, 0.5, 1, 2, 4 and 8 s, or the check of the doubling would have little to
    // go on.
    ASSERT_GE(heard - waits.begin(), 5);
    for (auto each = waits.begin(); each != heard; ++each)
        EXPECT_EQ(*each, 0.5 * std::exp2(each - waits.begin()));
    EXPECT_THAT(std::vector(heard, waits.end()),
        testing::Each(testing::AllOf(testing::Ge(QueuePolicy::HEARD_SHORTEST_WAIT_SECONDS),
            testing::Le(QueuePolicy::HEARD_LONGEST_WAIT_SECONDS))));
}

// The parameter is the length of the outage in minutes.
class TheAnswersRouteDown : public ExerciseRun, public testing::WithParamInterface<int> { };

TEST_P(TheAnswersRouteDown, KeepsEveryAnswerInItsPlaceWhileHomeRefreshesAndEachArrivesOnceSoonAfterItsReturn)
{
    const QString answers = "POST .*/answers/|POST .*/summary";
    Launch();
    PlayUntilAnswered(1);
    // Only the route of the answers is down: the user data that home asks for meanwhile is delivered.
    server.Https().Inject(Fault::Fail(500, R"({"errors": []})").On(answers));
    const Clock::Instant outage = Clock::Now();
    // The participant ends the assignment meanwhile, and waits at home.
    participant->PlayUntil(Target("assignment_results_pending_popup_text"));
    robot->Tap("btn_ok");
    // Only what is left of the outage: if playing to the end took 70 s of five minutes, the robot
    // waits another 230 s.
    robot->LetTimePass(60 * GetParam() - Clock::ToSeconds(Clock::Now() - outage));
    EXPECT_TRUE(Robot::Sees("header_assignment_results_pending"));
    EXPECT_NE(FirstSession().state, "Finished") << "The session's end waits for its answers.";
    EXPECT_THAT(SetAsideAnswers::Load(), testing::IsEmpty());
    const auto refreshes = server.Https().Requests("GET /api/v1/Subjects/current$");
    // At least one successful refresh a minute: the app keeps hearing from the backend, and must
    // not take that for a sign that the answers are refused for good.
    EXPECT_GE(std::ranges::count_if(refreshes, [](const auto& each) { return *each.status == 200; }), GetParam());
    // From the second minute on, a few tries a minute.
    EXPECT_LE(server.Https().Requests(answers).size(), size_t(8 + 6 * GetParam()));

    server.Https().ClearFaults();
    // Home's user data shows that the backend is there, so the queue has tried at least once a minute.
    robot->LetTimePass(120);
    // Checked before the robot waits for the button, so that the answers are shown to arrive
    // within these two minutes.
    EXPECT_EQ(FirstSession().answers.size(), 5);
    EXPECT_THAT(SetAsideAnswers::Load(), testing::IsEmpty());
    robot->WaitFor("btn_start_next_exercise");
    EXPECT_EQ(FirstSession().state, "Finished");
    EXPECT_EQ(FirstSession().answers.size(), 5);
    EXPECT_THAT(SetAsideAnswers::Load(), testing::IsEmpty());
    const auto posts = server.Https().Requests(answers);
    EXPECT_EQ(std::ranges::count_if(posts, [](const auto& post) { return *post.status / 100 == 2; }), 5);
    EXPECT_EQ(std::ranges::count_if(posts, [](const auto& post) { return *post.status == 409; }), 0);
}

// The bound of 8 + 6 tries per minute comes to 38, 98 and 248 requests for these lengths.
INSTANTIATE_TEST_SUITE_P(Journey, TheAnswersRouteDown, testing::Values(5, 15, 40),
    [](const auto& info) { return std::to_string(info.param) + "Minutes"; });

// One case of the test below: a reply that comes from something other than the backend, and the
// name under which the case is listed.
struct InTheBackendsPlace {
    const char* name;
    Fault fault;
};

void PrintTo(const InTheBackendsPlace& fault, std::ostream* out)
{
    *out << fault.name;
}

// A page for people where the app expects JSON, which is what tells such a reply from one of the
// backend.
const QByteArray PortalPage = "<html><body><form>Accept the terms of the hotel's network</form></body></html>";

class SomethingInTheBackendsPlace : public ExerciseRun, public testing::WithParamInterface<InTheBackendsPlace> { };

TEST_P(SomethingInTheBackendsPlace, ForAMinuteLosesNoAnswerAndTheSessionFinishes)
{
    int toldGone = 0;
    // The event stands for a resource that the backend itself does not have. A 404 with a web page
    // must not set it off.
    GetEventManager<ApiEvents>().AddListener(ApiEvents::ResourceNotFound, this, [&] { ++toldGone; });
    Launch();
    PlayUntilAnswered(2);
    server.Https().Inject(GetParam().fault);
    const Clock::Instant start = Clock::Now();
    // The participant goes on answering during this minute, so that new answers run into the fault
    // as well as those already waiting.
    participant->PlayUntil("a minute", [&] { return Clock::Now() - start >= Clock::FromSeconds(60); });
    server.Https().ClearFaults();
    participant->PlayUntil("btn_start_next_exercise");

    EXPECT_EQ(FirstSession().state, "Finished");
    EXPECT_EQ(FirstSession().answers.size(), 5);
    EXPECT_THAT(SetAsideAnswers::Load(), testing::IsEmpty());
    EXPECT_EQ(toldGone, 0);
}

// Only requests that send something meet these replies; whatever the app fetches with GET still
// comes from the backend. The same status of 403 or 404 with a JSON error could be a refusal, so
// the cases differ from one by their body.
INSTANTIATE_TEST_SUITE_P(Journey, SomethingInTheBackendsPlace,
    testing::Values(InTheBackendsPlace{"Portal",
                        Fault::Fail(302, PortalPage, "text/html")
                            .WithHeader("Location", "http://portal.example/login")
                            .On("POST|PUT")},
        InTheBackendsPlace{
            "Forbidden", Fault::Fail(403, "<html><body>403 Forbidden</body></html>", "text/html").On("POST|PUT")},
        InTheBackendsPlace{
            "NotFound", Fault::Fail(404, "<html><body>404 Not Found</body></html>", "text/html").On("POST|PUT")}),
    [](const auto& info) { return std::string(info.param.name); });

// One way for the disk to refuse. Calling begin starts it, and the function it returns has to be
// called to end it.
struct Refusal {
    const char* name;
    /// Makes every write below the data folder fail from now on, and returns what lifts that again.
    std::function<std::function<void()>()> begin;
};

const Refusal Refusals[] = {
    {"Full",
        [] {
            // Each file's temporary copy is taken, so that writing fails as on a full disk, while deleting works.
            QStringList taken;
            // For exercise.txt this makes a folder exercise.txt.tmp. A file of that name can then
            // not be opened for writing, so the copy that would replace the old file never comes
            // about, and the old content stays.
            for (const QString& path : Files::List(DataFolder::Path())) {
                Files::CreateFolder(path + ".tmp");
                taken += path + ".tmp";
            }
            // Takes the list by value, because the function outlives the one that made it.
            return [taken] {
                for (const QString& folder : taken)
                    Files::DeleteFolder(folder);
            };
        }},
    {"ReadOnly",
        [] {
            const auto setWritable = [](bool writable) {
                // The folder itself is included: without write permission on it, no file can be
                // created or renamed in it, whatever the files allow.
                QStringList paths{DataFolder::Path()};
                for (QDirIterator all(paths[0], QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                         QDirIterator::Subdirectories);
                     all.hasNext();)
                    paths += all.next();
                // The paths are all gathered before the first permission changes, so the walk
                // through the folders does not run over its own changes.
                for (const QString& path : paths) {
                    QFile::Permissions permissions = QFile::permissions(path);
                    permissions.setFlag(QFile::WriteOwner, writable).setFlag(QFile::WriteUser, writable);
                    QFile::setPermissions(path, permissions);
                }
            };
            setWritable(false);
            // The guard cannot be copied, but a std::function needs something that can; the shared
            // pointer gives it that. The optional lets the guard end at a chosen moment, although
            // copies of the function may live on.
            auto override = std::make_shared<std::optional<WithoutPermissionOverride>>(std::in_place);
            return [setWritable, override] {
                // Undone in the opposite order: first the thread's right is back, then the
                // permissions.
                override->reset();
                setWritable(true);
            };
        }},
};

void PrintTo(const Refusal& refusal, std::ostream* out)
{
    *out << refusal.name;
}

class ADataFolderThatTakesNoWrite : public ExerciseRun, public testing::WithParamInterface<Refusal> { };

TEST_P(ADataFolderThatTakesNoWrite, LosesNoAnswerAndClaimsNoneAsStored)
{
    Launch();
    PlayUntilAnswered(2);
    int stored = 0;
    // Counts the answers that the app claims to have written. While the disk refuses, it must
    // claim none, though the answers still reach the server from memory.
    AnswerStepObserver::Instance().AnswerStored.Connect(this, [&](const PendingAnswer&) { ++stored; });
    std::function<void()> lift = GetParam().begin();
    // Lifts the refusal if the test ends early, as a folder without write permission could not be
    // cleared away. The exchange empties lift, so the refusal is ended once, either here or
    // further down.
    const auto lifted = qScopeGuard([&lift] {
        if (lift)
            std::exchange(lift, {})();
    });
    // Proves that the refusal works before the test relies on it, for example when it runs as
    // root.
    EXPECT_THROW(Files::Write(DataFolder::Path("exercise.txt"), "x"), IOException);

    PlayToTheEndOfTheAssignment();
    EXPECT_EQ(stored, 0);
    EXPECT_EQ(FirstSession().answers.size(), 5);
    ExpectTrueReactionTimes();

    // Once the disk takes writes again, the study goes on, also after a restart.
    std::exchange(lift, {})();
    // The second session shows that the app has not got stuck on what it could not write.
    participant->PlayUntil(
        "the next assignment", [this] { return !server.AccountOf(account).sessions.at(1).answers.empty(); });
    // The same counter now rises, so its 0 above was not for want of a connection.
    EXPECT_GT(stored, 0);
    Launch();
    participant->PlayUntil(
        "the next answers", [this] { return server.AccountOf(account).sessions.at(1).answers.size() >= 3; });
}

INSTANTIATE_TEST_SUITE_P(Journey, ADataFolderThatTakesNoWrite, testing::ValuesIn(Refusals),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExerciseRun, AWallClockThatJumpsChangesNoReactionTime)
{
    Launch();
    PlayUntilAnswered(1);
    // Forwards and back by two hours, several times in every trial.
    long frames = 0;
    // With every fifth frame the clock jumps: forwards at 5, back at 15 - 5 = 10, forwards again
    // at 15. Ten frames bring it back to the true time, so the jumps do not add up.
    FrameLoop::FrameEnded().Connect(this, [&frames] {
        if (++frames % 5 == 0)
            WallClock::Set(DateTimeOffset::Now() + TimeSpan::FromHours(frames % 10 == 0 ? -2 : 2));
    });
    PlayToTheEndOfTheAssignment();
    // A time taken from the wall clock across a jump would be off by 7200 s, far outside the range
    // that is checked.
    ExpectTrueReactionTimes();
}

}
}
