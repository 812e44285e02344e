/*
 * Checks how the study server takes in answers: what it stores, what it refuses, how it counts
 * progress and what the history shows of it. The helpers build complete bodies for the kinds of
 * answers, and the tests change one part or the order. An answer belongs to a step of one of the
 * account's assignments, so a login comes first, and `Reach` finishes earlier sessions where a
 * later assignment is needed. The results are read back through the requests a client uses, or
 * from the server's stored answers and accounts.
 */
#include "devtools/server/ServerTest.h"
#include "devtools/server/core/Progress.h"

#include <QDir>

namespace Quorvane::Veltaro::Server {
namespace {

using namespace testing;

// Has seven digits after the second and an offset in hours and minutes. The same kind of date with
// a "Z" in place of the offset is refused further down.
constexpr auto Date = "2025-03-04T10:20:30.1234567+01:00";

class AnswerTest : public ServerTest {
protected:
    // The fields that the trials of the tasks have in common. `more` brings those of the single
    // task.
    static Json Trial(int stepId, const Json& more)
    {
        return Merged({{"StepIdentifier", stepId}, {"stepId", stepId}, {"stepStatus", "Answered"}, {"answerDate", Date},
                          {"stimulusId", 1}, {"reactionTime", "00:00:01.2500000"}},
            more);
    }

    // A step of this task takes two answers, told apart by `number`, so one call may leave it half
    // done.
    std::string Compare(int stepId, const char* number, const char* status = "Answered")
    {
        const Json answer{{"answerNumber", number}, {"stepStatus", status}, {"answer", "Same"},
            {"expectedAnswer", "Same"}, {"clickedPosition", {{"x", 0.0}, {"y", 0.0}}}};
        return Send("POST", "answers/paradigms/pattern-separation", Trial(stepId, answer)).Text();
    }

    std::string Answer(const QString& kind, int stepId, const Json& answer)
    {
        const Json body{{"StepIdentifier", stepId}, {"questionStepId", stepId}, {"stepStatus", "Answered"},
            {"answerDate", Date}, {"answer", answer}};
        return Send("POST", "answers/questions/" + kind, body).Text();
    }

    std::string Summarize(int sessionId)
    {
        const Json body{{"StepIdentifier", -123}, {"subjectHasBeenDistracted", false}, {"concentrationLevel", "Good"},
            {"performanceSelfAssessment", "Bad"}, {"deviceModel", "Desktop"}, {"deviceDiagonalSizeInCm", 14.0}};
        return Send("POST", QString("Sessions/%1/summary").arg(sessionId), body).Text();
    }

    /// Logs in as `demo` and finishes everything before this assignment. Gives the session's id.
    int Reach(int assignmentId)
    {
        LogIn("demo");
        Json next = Get("Sessions/ready");
        // The next session is asked for again after each one that is finished. `at` throws if a
        // reply has no assignment, so the loop can't go on forever once the sessions run out.
        for (; next.at("assignmentId") != assignmentId; next = Get("Sessions/ready"))
            SetState(next["sessionId"], "Finished");
        return next["sessionId"];
    }

    // Asks the server each time, since the tests compare the count after every answer.
    int Processed() { return Get("Subjects/current")["nextAssignment"]["stepsProcessed"]; }
};

TEST_F(AnswerTest, StoresAnAnswerOnceAndAsItWasSent)
{
    // Written as raw text, because the test is about keeping the exact bytes: 7.0 must not turn
    // into 7.
    const QByteArray body = R"({"StepIdentifier":104,"stepStatus":"Answered","questionStepId":104,"answer":7.0,)"
                            R"("answerDate":"2025-03-04T10:20:30+01:00"})";
    const QString path = "/api/v1/answers/questions/number";
    LogIn("questions");
    // The server handles the request and then reports a failure, once. To the client the answer
    // seems lost although it is stored.
    server.Https().Inject(Fault::Fail(503).AfterHandling().Times(1));
    EXPECT_EQ(client.Send("POST", path, body).status, 503);
    // The second attempt carries another value, and the first one must remain.
    EXPECT_EQ(Answer("number", 104, 8.0), "409 EntryAlreadyExists");
    EXPECT_THAT(server.AnswerLines(),
        ElementsAre(R"({"account":"questions","path":")" + path.toUtf8() + R"(","body":)" + body + '}'));
}

TEST_F(AnswerTest, AnAnswerThatCouldNotBeSavedDoesNotPassForStored)
{
    const QString file = QFileInfo(server.CertificatePath()).dir().filePath("state.json");
    LogIn("questions");
    // A folder in place of the file makes saving fail. Without it the next check would prove
    // nothing, hence the assertion.
    ASSERT_TRUE(QFile::remove(file) && QDir().mkdir(file));
    EXPECT_EQ(Answer("number", 104, 7.0), "500");
    ASSERT_TRUE(QDir().rmdir(file));
    // 200 and not 409: the failed attempt must have left no trace in memory either.
    EXPECT_EQ(Answer("number", 104, 7.0), "200");
}

TEST_F(AnswerTest, RefusesBodiesThatAreNotWhole)
{
    const Json whole = Trial(301, {{"answer", "Inside"}, {"expectedAnswer", "Outside"}});
    // Each patch changes a body that is otherwise accepted. In a merge patch null removes a field,
    // and "[]" replaces the whole body. The last case shows that an answer may be missing when the
    // step has timed out.
    const std::pair<const char*, int> patches[]{{R"({"reactionTime": null})", 400}, {R"({"answer": null})", 400},
        {R"({"answer": 0})", 400}, {R"({"answer": "Seen"})", 400}, {R"({"answerDate": "2025-03-04T10:20:30Z"})", 400},
        {R"({"stepId": 301.5})", 400}, {R"({"$type": "Record"})", 400}, {"[]", 400}, {R"({"stepId": 401})", 404},
        {R"({"stepId": 399})", 404}, {R"({"answer": null, "stepStatus": "TimedOut"})", 200}};
    LogIn("fade");
    for (const auto& [patch, status] : patches) {
        Json body = whole;
        body.merge_patch(Json::parse(patch));
        EXPECT_EQ(Send("POST", "answers/paradigms/fade/learning", body).status, status) << patch;
    }
    EXPECT_EQ(Answer("number", 104, 7.0), "404 NotFound") << "another account's assignment";
    EXPECT_EQ(SetState(server.AccountOf("demo").sessions[0].id, "Finished").status, 404);
    // Of all these bodies just the one that timed out may have been stored.
    EXPECT_EQ(server.AnswerLines().size(), 1);
}

TEST_F(AnswerTest, CountsStepsAsAResumeDoes)
{
    Reach(1);
    Answer("multiple-choice", 106, Json::parse(R"([{"id": "no", "text": "No"}])"));
    // Counted from 101, step 106 is the sixth, and leaving out one page gives 5. Step 108 then
    // adds itself and the skipped 107, which makes 7.
    EXPECT_EQ(Processed(), 5) << "a page does not count";
    Answer("multiple-choice", 108, Json::array());
    EXPECT_EQ(Processed(), 7) << "a dependent question that was passed over counts";

    const int session = Reach(6);
    Compare(601, "FirstAnswer");
    EXPECT_EQ(Processed(), 0) << "half a step";
    Compare(601, "SecondAnswer");
    EXPECT_EQ(Processed(), 1);
    // A skipped step is done after its first answer, so no second one is needed for the count to
    // go up.
    Compare(602, "FirstAnswer", "Skipped");
    EXPECT_EQ(Processed(), 2);
    EXPECT_EQ(Summarize(session), "204");
    EXPECT_EQ(Summarize(session), "409 SessionSummaryAlreadyExists");
    SetState(session, "Finished");
    // The session of assignment 6 is the sixth in the list. Its count was 2 before the summary,
    // and at the end it equals the full number of steps.
    const Session finished = server.AccountOf("demo").sessions[5];
    EXPECT_EQ(finished.stepsProcessedAtEnd, 3);
    EXPECT_EQ(Progress::StepCount(finished), 3);

    Reach(9);
    Send("POST", "answers/paradigms/face-name", Trial(907, {{"selectedNameId", 101}, {"distractorNameId", 102}}));
    EXPECT_EQ(Processed(), 7) << "the faces to learn upload nothing, but count";
}

TEST_F(AnswerTest, TheHistoryShowsAnswersScoreAndSelfEvaluation)
{
    LogIn("citizen@example.org");
    const Json session = Get("Sessions/ready")["sessionId"];
    SetState(session, "Active");
    EXPECT_EQ(Get("Sessions/ready")["sessionState"], "Active");
    Answer("multiple-choice", 1201, Json::parse(R"([{"id": "well", "text": "Well"}])"));
    // The answer given is the expected one, which is why the score below is 1.0.
    Compare(1202, "FirstAnswer");
    Summarize(session);
    SetState(session, "Finished");
    // A finished session can't be opened again.
    EXPECT_EQ(SetState(session, "Active").status, 400);

    EXPECT_EQ(Get("Sessions/past")[0]["category"], "PatternSeparationLevel1");
    EXPECT_EQ(Get("Sessions/%1/subject-performance", session)["score"], 1.0);
    const Json statistics = Get("Sessions/%1/statistics", session);
    EXPECT_EQ(statistics["questionAnswers"][0]["answerText"], "Well");
    EXPECT_EQ(statistics["concentrationLevel"], "Good");
}

}
}
