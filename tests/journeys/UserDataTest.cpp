/*
 * Checks what a refresh of the participant's data stores and which callback it ends in, and what
 * follows the end of an exercise and of a study. Most tests put one prepared reply in the server's
 * place, run the refresh and then read the settings, which carry over from one refresh to the next
 * within a test. The order of the replies therefore matters: later checks rely on what earlier
 * ones stored.
 */
#include "app/events/ExerciseEvents.h"
#include "exercise/model/ExerciseDefinition.h"
#include "exercise/model/steps/InformationStep.h"
#include "journeys/FlowJourney.h"
#include "screens/flow/UserDataHelper.h"

namespace Quorvane::Veltaro {
namespace {

using namespace testing;

class UserDataTest : public FlowJourney {
protected:
    UserDataTest() { StartAtHome(); }

    /// Says which callbacks ran.
    QString Refresh(const QByteArray& reply, bool updateProfile = false)
    {
        // The pattern ends at "current", so longer paths are left alone, and the reply serves one
        // request, so that the next refresh gets its own.
        server.Https().Inject(Fault::Fail(200, reply).On("GET /api/v1/Subjects/current$").Times(1));
        QString calls;
        UserDataHelper::UpdateUserData(
            updateProfile, [&] { calls += "updated"; }, [&] { calls += "finished"; }, [&] { calls += "failed"; });
        robot->WaitUntil("a callback", [&] { return !calls.isEmpty(); });
        return calls;
    }

    // Negative once the time has passed. Callers allow 5 minutes either way, as the clock runs on
    // between storing and reading.
    static double MinutesToNextAssignment()
    {
        return (Settings::Exercise().NextAssignmentTime() - DateTimeOffset::Now()).TotalMinutes();
    }
};

TEST_F(UserDataTest, TheNextAssignmentIsStoredUntilTheStudyIsOver)
{
    // The study is reported as completed, yet an assignment is still there, so this counts as an
    // update and not as the end.
    EXPECT_EQ(Refresh(R"({"isStudyCompleted": true, "nextAssignment": {"assignmentId": 7, "sessionId": 8,
                  "stepsProcessed": 9, "sessionState": "Active", "startsIn": "1.02:00:00"}})"),
        "updated");
    ExerciseSettings& stored = Settings::Exercise();
    EXPECT_THAT(std::tuple(stored.AssignmentId(), stored.UpcomingSessionId(), stored.ProcessedAnswerSteps(),
                    stored.ExerciseWasStartedPreviously()),
        FieldsAre(7, 8, 9, true));
    // "1.02:00:00" is one day and two hours: 26 hours, or 1560 minutes.
    EXPECT_NEAR(MinutesToNextAssignment(), 26 * 60, 5);

    // A reply without an assignment is a success that changes nothing, and one that is not JSON is
    // a failure; after both, the 7 from above is still stored.
    EXPECT_EQ(Refresh("{}"), "updated");
    EXPECT_EQ(Refresh("<html>"), "failed");
    EXPECT_EQ(stored.AssignmentId(), 7);

    // "soon" cannot be read as a time span, so the scheduled date is used instead.
    Refresh(R"({"nextAssignment": {"sessionState": "Scheduled", "startsIn": "soon",
        "scheduledDate": "2100-01-02T03:04:05Z"}})");
    EXPECT_EQ(stored.NextAssignmentTime(), DateTimeOffset::TryParse(u"2100-01-02T03:04:05Z"));
    EXPECT_FALSE(stored.ExerciseWasStartedPreviously());
    // With neither a span nor a date the assignment starts now.
    Refresh(R"({"nextAssignment": {}})");
    EXPECT_NEAR(MinutesToNextAssignment(), 0, 5);

    // Completed and with no assignment left: only now is the study over, and the stored assignment
    // is reset to -1.
    EXPECT_EQ(Refresh(R"({"isStudyCompleted": true})"), "finished");
    EXPECT_EQ(stored.AssignmentId(), -1);
}

TEST_F(UserDataTest, FailuresInTheProfileDoNotStopTheRefresh)
{
    // The list must be filled beforehand, or finding it empty at the end would prove nothing.
    EXPECT_THAT(Settings::NonPersistent().SupportedLanguages(), ElementsAre("en-US", "de-DE"));
    server.Https().Inject(Fault::Fail(403).On("/profile|/Users/|/Studies/"));
    EXPECT_EQ(Refresh(R"({"studyInfo": {"id": 1}})", true), "updated");
    // All three requests were refused, and each was still sent: one failure does not hold back the
    // others.
    EXPECT_THAT(Requests("/profile|/Users/|/Studies/"), SizeIs(3));
    EXPECT_THAT(Settings::NonPersistent().SupportedLanguages(), IsEmpty());
}

TEST_F(UserDataTest, TheEndOfAnExerciseLeadsToTheFinishPageWithFreshData)
{
    ExerciseDefinition::CreateDummy({std::make_shared<InformationStep>("Hello")});
    // The state is read right after the broadcast with no wait between, so the change of screen
    // has to happen within the call.
    Broadcast(this, ExerciseEvents::ExerciseOver);
    EXPECT_EQ(Settings::NonPersistent().AppState(), AppState::FinishExerciseScreen);
    EXPECT_EQ(ExerciseDefinition::Current(), nullptr);
    WaitForHome();
    EXPECT_THAT(Requests("Subjects/current$"), SizeIs(1));

    // The first broadcast cleared the current exercise. With none left, the same event leads to
    // the welcome screen.
    Broadcast(this, ExerciseEvents::ExerciseOver);
    EXPECT_EQ(Settings::NonPersistent().AppState(), AppState::WelcomeScreen);
}

TEST_F(UserDataTest, TheNextStudyIsJoinedOnlyAfterThisOne)
{
    const QString joining = "PUT /api/v1/Subjects/citizen-science";
    int successes = 0;
    // A refusal calls nothing back, so a fixed second passes instead of a wait for a callback.
    const auto join = [&] {
        UserDataHelper::TryJoinNextStudy([&] { ++successes; });
        robot->LetTimePass(1);
    };
    // The study is still running, so the attempt ends before any request.
    join();
    EXPECT_THAT(Requests(joining), IsEmpty());

    Settings::User().SetIsStudyFinished(true);
    server.Https().Inject(Fault::Fail(400, R"({"errors": []})").On(joining).Times(1));
    join();
    robot->WaitFor("join_next_study_failed_text");
    EXPECT_FALSE(Settings::User().IsSubscribedForNextStudy());

    server.Https().Inject(Fault::Fail(200, "{}").On(joining));
    join();
    // One success after three attempts: neither the early one nor the refused one called back.
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(Settings::User().IsSubscribedForNextStudy());
    EXPECT_FALSE(Settings::User().IsStudyFinished()) << "The user data is loaded anew.";
}

}
}
