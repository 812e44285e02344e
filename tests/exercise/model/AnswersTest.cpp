/*
 * Follows answers from a step into the queue, through their confirmation and into the count of
 * processed steps. The tests call Confirm or Send on the queued entries themselves, so they decide
 * when an answer counts as delivered. Further tests take the records without their steps: how they
 * are stored and restored, which route each one is posted to, and how a history of delivery is
 * written among their members.
 */
#include "exercise/model/ModelTest.h"
#include "exercise/model/events/ParadigmArgs.h"
#include "exercise/model/steps/EvaluationSteps.h"
#include "exercise/model/steps/QuestionSteps.h"

namespace Quorvane::Veltaro {

namespace {

using namespace Api;
using Enums::AnswerNumber;
using Enums::StepStatus;
using testing::IsEmpty;
using testing::SizeIs;

SaveRepeatedLearningAnswerRequest LevelAnswer(const IStep& step, AnswerNumber level, StepStatus status)
{
    return SaveRepeatedLearningAnswerRequest().SetStepId(step.StepId()).SetAnswerNumber(level).SetStepStatus(status);
}

// The count is kept in the settings and not in the steps, so a test can also set it as if another
// delivery had raised it.
int Processed()
{
    return Settings::Exercise().ProcessedAnswerSteps();
}

using AnswersTest = ModelTest;

TEST_F(AnswersTest, BothLevelsAreQueuedAndTheStepCountsOnceWithTheLast)
{
    const auto steps = Counted<RepeatedLearningStep>(Load(11));
    RepeatedLearningStep& step = *steps[0];
    step.Answer(LevelAnswer(step, AnswerNumber::FirstAnswer, StepStatus::Answered));
    step.Answer(LevelAnswer(step, AnswerNumber::SecondAnswer, StepStatus::TimedOut));
    // The second level has already ended the step by timing out, so this third answer is dropped:
    // two entries stay queued, and the second still says TimedOut.
    step.Answer(LevelAnswer(step, AnswerNumber::SecondAnswer, StepStatus::Skipped));
    ASSERT_THAT(queued, SizeIs(2));
    EXPECT_TRUE(queued[0].record->Body().contains("FirstAnswer"));
    EXPECT_TRUE(queued[1].record->Body().contains("TimedOut"));

    // The first level alone doesn't finish the step. It stays queued and the count stays 0 until
    // the answer of the last level is confirmed.
    queued[0].Confirm();
    EXPECT_EQ(Processed(), 0);
    EXPECT_TRUE(step.IsQueued() && !step.IsAnswered());
    queued[1].Confirm();
    // A confirmation may come twice, and the repeat must not raise the count to 2.
    queued[1].Confirm();
    EXPECT_EQ(Processed(), 1);
    EXPECT_TRUE(step.IsAnswered() && !step.IsQueued());

    // A skip ends the step at any level. The backend has reported this one before its reply came.
    steps[1]->Answer(LevelAnswer(*steps[1], AnswerNumber::FirstAnswer, StepStatus::Skipped));
    // The count is already at 2 when the confirmation arrives, so it has to stay there and not go
    // on to 3.
    Settings::Exercise().SetProcessedAnswerSteps(2);
    queued.back().Confirm();
    EXPECT_TRUE(steps[1]->IsAnswered());
    EXPECT_EQ(Processed(), 2);
}

TEST_F(AnswersTest, ALevelAnsweredAgainAfterAResumeDoesNotPushOutTheLast)
{
    const auto step = Counted<RepeatedLearningStep>(Load(11)).front();
    // The first level is answered twice, as after a resume, and each answer is confirmed at once.
    // If the answers were merely counted, the repeat would pass for the last level and the second
    // one would be refused as too late.
    for (const auto level : {AnswerNumber::FirstAnswer, AnswerNumber::FirstAnswer, AnswerNumber::SecondAnswer}) {
        step->Answer(LevelAnswer(*step, level, StepStatus::Answered));
        queued.back().Confirm();
    }
    EXPECT_TRUE(queued.back().record->Body().contains("SecondAnswer"));
    EXPECT_EQ(Processed(), 1);
}

TEST_F(AnswersTest, SomeStepsSettleWithoutTheQueue)
{
    const ExercisePtr vision = Load(2);
    const auto trial = Counted<VisionTestStep>(vision).front();
    // The trial is answered as soon as the call returns, with no confirmation. The check at the
    // end of the test shows that nothing was queued for it.
    trial->Answer(SaveVisionTestAnswerRequest());
    EXPECT_TRUE(trial->IsAnswered());

    const ExercisePtr fade = Load(3);
    // The cast is unchecked, so index 2 has to be a training trial. LoaderTest gives the outline
    // of assignment 3 as IIttRPTTTTS, where index 2 is the first t.
    const auto training = std::static_pointer_cast<FadeLearningStep>(fade->Steps()[2]);
    EXPECT_TRUE(training->IsAnswered());
    // Training counts as answered from the start, and answering it all the same must queue
    // nothing.
    training->Answer(SaveLearningFadeAnswerRequest());

    // In a test scene even a trial that counts is settled on the spot. The flag is set this late
    // so that it can't influence the checks above.
    ExerciseHost::Instance().SetIsTestScene(true);
    const auto tried = Counted<FadeLearningStep>(fade).front();
    tried->Answer(SaveLearningFadeAnswerRequest());
    EXPECT_TRUE(tried->IsAnswered());
    EXPECT_THAT(queued, IsEmpty());
}

TEST_F(AnswersTest, ALearntFaceCountsWithoutARequest)
{
    // An answer without a record still takes its place in the queue, so that it is counted through
    // the same confirmation as the others.
    Counted<FaceNameStep>(Load(9)).front()->AnswerWithoutRecord();
    // Loading the assignment has made requests of its own; they are cleared so that the last check
    // sees only what Send does.
    server.Https().ClearRequests();
    ASSERT_THAT(queued, SizeIs(1));
    // The success callback must run within this call, as the count is read right after it. No
    // failure is expected, hence the null callback.
    queued[0].Send([this] { queued[0].Confirm(); }, nullptr);
    EXPECT_EQ(Processed(), 1);
    EXPECT_THAT(server.Https().Requests(), IsEmpty());
}

TEST_F(AnswersTest, ARecordOfTheWrongTypeIsLoggedAndNeverQueued)
{
    const auto steps = Counted<IAnswerStep>(Load(10));
    // The first two steps take a learning and a retrieval record, so each is handed the other's
    // kind; the third gets a summary that belongs to another type of step.
    steps[0]->AnswerRaw(std::make_shared<SaveDigitSymbolRetrievalAnswerRequest>());
    steps[1]->AnswerRaw(std::make_shared<SaveDigitSymbolLearningAnswerRequest>());
    steps[2]->AnswerRaw(std::make_shared<VisionTestSummaryRequest>());
    // The steps count as answered in spite of the wrong records, so the exercise doesn't stop at
    // them.
    EXPECT_TRUE(std::ranges::all_of(steps, &IAnswerStep::IsAnswered));
    std::make_shared<TextQuestionStep>()->AnswerRaw(nullptr);

    // Four errors are three wrong records and the missing one of the text question.
    EXPECT_THAT(TakeLog(LogType::Error), SizeIs(4));
    EXPECT_THAT(queued, IsEmpty());
}

// One row of the table of routes: a record, the type of step that it belongs to, and the path
// below /api/v1/ that it is posted to. An empty path marks a record that is delivered without a
// request.
struct Route {
    StepAnswerPtr record;
    // A reference is enough, since the object that typeid yields lives until the program ends.
    const std::type_info& step;
    QString path;
};

template <class TRecord, class TStep>
Route RouteOf(const QString& path)
{
    return {std::make_shared<TRecord>(), typeid(TStep), path};
}

TEST_F(AnswersTest, EveryRecordIsStoredRestoredAndPostedWithoutItsStep)
{
    const Route routes[] = {
        RouteOf<SaveQuestionAnswerCommandString, TextQuestionStep>("answers/questions/text"),
        RouteOf<SaveQuestionAnswerCommandSingle, NumberQuestionStep>("answers/questions/number"),
        RouteOf<SaveQuestionAnswerCommandDateTimeOffset, DateTimeQuestionStep>("answers/questions/date-time"),
        RouteOf<SaveQuestionAnswerCommandTimeSpan, TimeQuestionStep>("answers/questions/time"),
        RouteOf<SaveQuestionAnswerCommandIEnumerableAnswerChoice, MultipleChoiceQuestionStep>(
            "answers/questions/multiple-choice"),
        RouteOf<SaveLearningFadeAnswerRequest, FadeLearningStep>("answers/paradigms/fade/learning"),
        RouteOf<SaveRetrievalFadeAnswerRequest, FadeRetrievalStep>("answers/paradigms/fade/retrieval"),
        RouteOf<SavePatternCompletionAnswerRequest, PatternCompletionStep>("answers/paradigms/pattern-completion"),
        RouteOf<SavePatternSeparationAnswerRequest, PatternSeparationLearningStep>(
            "answers/paradigms/pattern-separation"),
        RouteOf<SaveRepeatedLearningAnswerRequest, RepeatedLearningStep>("answers/paradigms/repeated-learning"),
        RouteOf<SaveDigitSymbolRetrievalAnswerRequest, DigitSymbolStep>("answers/paradigms/digit-symbol/retrieval"),
        RouteOf<SaveFaceNameAnswerRequest, FaceNameStep>("answers/paradigms/face-name"),
        RouteOf<SaveVisionTestAnswerRequest, VisionTestStep>("answers/paradigms/vision-test"),
        RouteOf<VisionTestSummaryRequest, ProblemEvaluationStep>("answers/paradigms/vision-test/summary"),
        RouteOf<SaveSessionSummaryRequest, SelfEvaluationStep>("Sessions/77/summary"),
        RouteOf<DummyPatternSeparationRetrievalAnswerModel, PatternSeparationRetrievalStep>({}),
        RouteOf<SaveDigitSymbolLearningAnswerRequest, DigitSymbolStep>("answers/paradigms/digit-symbol/learning"),
    };
    // The fault names no route, so each post is refused with 409. That tells a record that was
    // really sent from one whose success callback runs without a request.
    server.Https().Inject(Server::Fault::Fail(409));
    for (const Route& route : routes) {
        SCOPED_TRACE(route.record->ClassName());
        // The record passes through its stored form and back, and what follows uses only the
        // restored copy. This proves that nothing depends on the step that made the answer.
        const PendingAnswer restored = PendingAnswer::Restore(
            PendingAnswer{.record = route.record, .sessionId = 77, .assignmentId = 12, .processedSteps = 5}.Store());
        EXPECT_TRUE(restored.record->IsSameAnswer(*route.record));
        EXPECT_EQ(restored.processedSteps, 5);
        EXPECT_EQ(restored.assignmentId, 12);
        // The type of step has to follow from the record alone, because no exercise is loaded
        // here.
        const auto step = restored.record->InstantiateRelatedStepType();
        EXPECT_EQ(typeid(*step), route.step);

        // Zero means that neither callback has run yet; success sets 200, and a refusal sets the
        // status of the reply.
        int status = 0;
        restored.Send([&] { status = 200; }, [&](const ErrorResponse& response) { status = response.StatusCode(); });
        ASSERT_TRUE(Await([&] { return status != 0; }));
        EXPECT_EQ(status, route.path.isEmpty() ? 200 : 409);
        if (!route.path.isEmpty()) {
            EXPECT_EQ(server.Https().Requests().back().Line(), "POST /api/v1/" + route.path);
        }
    }
    // The last request comes from the last row, the learning record of the digit symbols. Its
    // empty list must be written as such and not left out, so a row added after it would break
    // this check.
    EXPECT_TRUE(server.Https().Requests().back().body.contains(R"("answers":[])"));
    // A stored record of an unknown type is an error and not an empty answer.
    EXPECT_THROW(PendingAnswer::Restore(JsonValue::Parse(R"({"$type": "Other"})")), FormatException);
}

TEST_F(AnswersTest, AHistoryIsStoredAmongTheMembersOfAnyRecordAndReadBack)
{
    // Each member differs from its default, so that the row using it shows all four being written
    // and read back.
    const DeliveryHistory full{.refusals = 2,
        .faults = 3,
        .isOutOfTheWay = true,
        .unansweredSince = DateTimeOffset(DateTime(2026, 3, 29, 1, 30, 15), TimeSpan(2, 0, 0))};
    const std::tuple<const char*, DeliveryHistory, QByteArray> cases[] = {
        // A record with no members of its own, which a spliced text once wrote as "{,".
        {"{}", {.faults = 1}, R"({"$faults":1})"},
        {"{}", {}, "{}"},
        {R"({"sessionId":7,"$faults":9})", {.faults = 1}, R"({"sessionId":7,"$faults":1})"},
        {R"({"sessionId":7})", full,
            R"({"sessionId":7,"$faults":3,"$outOfTheWay":true,"$refusals":2,"$unansweredSince":")"
                + full.unansweredSince->ToIso8601().toUtf8() + R"("})"},
    };
    for (const auto& [record, history, stored] : cases) {
        SCOPED_TRACE(record);
        // Members at their default are left out, which keeps "{}" unchanged for an empty history.
        // In the third row the record brings a $faults of 9 already: it is replaced by 1 and not
        // written twice.
        const JsonValue written = history.Beside(JsonValue::Parse(record));
        EXPECT_EQ(written.Json(), stored);
        EXPECT_EQ(DeliveryHistory::Of(written.Json()), history);
    }
    // An array has no members among which a history could stand.
    EXPECT_THROW(DeliveryHistory().Beside(JsonValue::Parse("[]")), FormatException);
}

TEST_F(AnswersTest, AClickWithoutADifferenceIsLoggedAndKept)
{
    // These two are consistent and log nothing: true comes with a place, false with an empty one.
    const VisionTestAnswerArgs tapped(nullptr, true, {0.2f, 0.4f});
    const RepeatedLearningAnswerArgs unchanged(nullptr, false, {}, {800, 600});
    EXPECT_THAT(TakeLog(LogType::Error), IsEmpty());

    // False together with a place is contradictory. It is logged as an error, yet the place is
    // kept, so the participant's click isn't lost.
    EXPECT_EQ(VisionTestAnswerArgs(nullptr, false, {0.2f, 0.4f}).ClickedLocation(), Vector2(0.2f, 0.4f));
    EXPECT_THAT(TakeLog(LogType::Error), SizeIs(1));
}

}

}
