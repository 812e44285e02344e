#include "app/settings/Settings.h"
#include "exercise/model/ExerciseDefinition.h"
#include "exercise/run/ExerciseObserver.h"
#include "exercise/run/queue/AnswerStepObserver.h"
#include "support/journey/Journey.h"

namespace Quorvane::Veltaro {
namespace {

class ExerciseRun : public Journey {
protected:
    ExerciseRun()
    {
        account = "fade";
        RememberLogin();
    }

    Server::Session FirstSession() { return server.AccountOf(account).sessions.at(0); }

    void PlayUntilAnswered(size_t count)
    {
        participant->PlayUntil("the answers", [&] { return FirstSession().answers.size() >= count; });
    }
};

TEST_F(ExerciseRun, EachFailureOfTheLoadCanBeTriedAgain)
{
    Launch();
    const std::pair<QString, const char*> failures[] = {
        {"GET /api/v1/Assignments/", "text_load_assignment_failed"},
        {"PUT /api/v1/Sessions/", "text_load_assignment_failed"},
        {"GET .*/steps/", "text_load_assignment_failed"},
        {"GET .*/fade/\\d+/image", "text_load_assignment_images_failed"},
    };
    for (const auto& [route, text] : failures)
        server.Https().Inject(Fault::Fail(400).On(route).Times(1));

    participant->PlayUntil(Target("text_load_assignment_failed"));
    for (const auto& [route, text] : failures) {
        robot->WaitFor(text);
        EXPECT_EQ(device.screenSleep->Timeout(), SleepTimeout::NeverSleep);
        robot->Tap("try_again");
    }
    participant->PlayUntil("the end", [this] { return FirstSession().state == "Finished"; });
    robot->WaitUntil(
        "the screen may sleep", [this] { return device.screenSleep->Timeout() == SleepTimeout::SystemSetting; });
}

TEST_F(ExerciseRun, AResumeWithoutANetworkSaysSoAndThenGoesOnWhereItStopped)
{
    Launch();
    PlayUntilAnswered(2);
    ExerciseObserver::Instance().AddPause(DateTimeOffset::Now(), DateTimeOffset::Now());
    Launch();
    robot->WaitFor("btn_resume_exercise");
    robot->WaitUntil("an empty queue", [] { return AnswerStepObserver::Instance().QueueIsEmpty(); });

    device.SetNetwork(NetworkReachability::NotReachable);
    robot->Tap("btn_resume_exercise");
    robot->WaitFor("text_load_assignment_failed");
    device.SetNetwork(NetworkReachability::ReachableViaLocalAreaNetwork);
    server.Https().ClearRequests();
    PlayUntilAnswered(4);
    EXPECT_EQ(Requests("POST .*/answers/").size(), 2);

    // The pause from before the restart still counts, but not in the next assignment.
    ExerciseObserver::Instance().AddPause(DateTimeOffset::Now(), DateTimeOffset::Now());
    EXPECT_FALSE(ExerciseObserver::Instance().CanPause());
    participant->PlayUntil(
        "the next assignment", [this] { return !server.AccountOf(account).sessions.at(1).answers.empty(); });
    EXPECT_TRUE(ExerciseObserver::Instance().CanPause());
}

TEST_F(ExerciseRun, TheSessionStaysOpenUntilItsLastAnswerIsDelivered)
{
    server.Https().Inject(Fault::Fail(503).On("POST .*/answers/"));
    Launch();
    participant->PlayUntil(Target("assignment_results_pending_popup_text"));
    robot->Tap("btn_ok");
    robot->WaitFor("header_assignment_results_pending");
    EXPECT_EQ(FirstSession().state, "Active");

    server.Https().ClearFaults();
    robot->WaitUntil("the session's end", [this] { return FirstSession().state == "Finished"; });
    EXPECT_EQ(FirstSession().answers.size(), 5);
}

}
}
