/*
 * Shows question, information, pause and evaluation steps on a test screen and checks their texts,
 * the answers they store and how often StepCompleted is broadcast. The fixture acts as the answer
 * queue, so what the steps hand over lands in `records`, while its listener raises `completed`.
 * Where a test needs a current exercise, MakeCurrent puts the step into a dummy one before it is
 * shown. The vision test cases also pass state through Settings and VisionTestObserver, and the
 * Rating5 conversions are checked without a fixture.
 */
#include "app/events/AppCycleEvents.h"
#include "app/settings/Settings.h"
#include "exercise/model/ExerciseDefinition.h"
#include "exercise/model/ExerciseHost.h"
#include "exercise/model/steps/EvaluationSteps.h"
#include "exercise/model/steps/QuestionSteps.h"
#include "exercise/model/steps/ShortPauseStep.h"
#include "exercise/run/paradigms/VisionTestObserver.h"
#include "exercise/run/questions/Evaluations.h"
#include "exercise/run/questions/InformationObserver.h"
#include "exercise/run/questions/PauseObserver.h"
#include "exercise/run/questions/QuestionObserver.h"
#include "exercise/run/questions/SpecialExerciseQuestions.h"
#include "host/app/Screen.h"
#include "host/files/DataFolder.h"
#include "host/files/Files.h"
#include "screens/exercise/information/InformationPanelLayout.h"
#include "support/kit/KitTest.h"

namespace Quorvane::Veltaro {
namespace {

using namespace Api;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// The steps that are no trials, without a run that would move on from them.
class StaticStepsTest : public KitTest, public IAnswerQueue {
protected:
    StaticStepsTest()
    {
        ExerciseHost::Instance().SetAnswerQueue(this, this);
        InformationObserver::EnsureInstance();
        PauseObserver::EnsureInstance();
        QuestionObserver::EnsureInstance();
        GetEventManager<ExerciseEvents>().AddListener(ExerciseEvents::StepCompleted, this, [this] { ++completed; });
    }

    // Keeps the record alone and sends nothing on, so tests can count and inspect the answers.
    void Enqueue(PendingAnswer answer) override { records.push_back(answer.record); }

    // Makes the new step the only one of a dummy exercise and moves to index 0. The caller keeps a
    // pointer, so it can still read AnswerModel once the step is over.
    template <class Step, class... Args>
    std::shared_ptr<Step> MakeCurrent(Args&&... args)
    {
        const auto step = std::make_shared<Step>(std::forward<Args>(args)...);
        ExerciseDefinition::CreateDummy({step})->SetStepIndex(0);
        return step;
    }

    // The order matters: each text has to be on screen by the time its turn comes.
    void ClickThrough(const QStringList& texts)
    {
        for (const QString& text : texts)
            Click(text);
    }

    // Neither of these is reset within a test, so the expected values of `completed` are running
    // totals.
    std::vector<StepAnswerPtr> records;
    int completed = 0;
};

TEST_F(StaticStepsTest, AQuestionIsAnsweredOnceAndOnlyByItsOwnAnswer)
{
    const auto question = *Json::Read<TimeQuestion>(R"({"id":7,"text":"When?"})");
    const auto step = MakeCurrent<TimeQuestionStep>(question);
    step->TriggerShow();
    Settle();

    // A default TimeQuestion is not the question with id 7, so its answer must leave the page
    // open.
    Broadcast(this, QuestionEvents::TimeQuestionAnswered, TimeQuestionAnsweredArgs(TimeQuestion(), TimeSpan(1, 0, 0)));
    EXPECT_THAT(ShownTexts(), Contains("When?"));
    // 8:30 and 9:30 arrive with no frame between them. The first one has to stand, which is why
    // 08:30:00 is expected below.
    for (const int hour : {8, 9})
        Broadcast(
            this, QuestionEvents::TimeQuestionAnswered, TimeQuestionAnsweredArgs(question, TimeSpan(hour, 30, 0)));
    Frames();

    EXPECT_THAT(ShownTexts(), IsEmpty());
    EXPECT_EQ(step->AnswerModel()->Answer(), "08:30:00");
    EXPECT_EQ(completed, 1);
    // Of the three answers broadcast one is accepted; the other two account for the two errors.
    EXPECT_EQ(TakeLog(LogType::Error).size(), 2);
}

TEST_F(StaticStepsTest, PagesPileUpUntilTheHistoryIsClearedOrTheExerciseEnds)
{
    // Joins all texts on screen, so a result such as "A Continue" is the page's text followed by
    // its button.
    const auto show = [this](const char* text) {
        std::make_shared<InformationStep>(QString(text))->TriggerShow();
        Settle();
        Frames();
        return ShownTexts().join(' ');
    };
    EXPECT_EQ(show("A"), "A Continue");
    SpecialExerciseQuestions::ShowResultScreen({}, 0.666f, true);
    AtEachSize("result");
    // 0.666 is cut to 66 percent, not rounded up to 67.
    EXPECT_THAT(ShownTexts(), Contains("66%"));
    // The result screen shown in between does not clear the history, so A still stands before B.
    EXPECT_EQ(show("B"), "A B Continue");
    ExerciseHost::Instance().ClearInformationHistoryRequested();
    EXPECT_EQ(show("C"), "C Continue");
    Broadcast(this, ExerciseEvents::ExerciseCancelled);
    EXPECT_EQ(show("D"), "D Continue");
    Click("Continue");
    // Four pages were shown, but only the last was clicked away.
    EXPECT_EQ(completed, 1);
    ExpectCleanLog();
}

TEST_F(StaticStepsTest, APauseCountsDownFadesOutAndEndsWithItsExercise)
{
    const auto step =
        MakeCurrent<ShortPauseStep>(DummyShortPauseStepApi{"Half done", 3, "The task goes on in", "Get ready."});
    // Takes out the warnings logged so far, so that ExpectCleanLog judges the pause alone.
    TakeLog(LogType::Warning);
    // The same step is shown twice to prove that its countdown starts afresh. `completed` equals
    // `round` until the pause ends and is one higher afterwards.
    for (const int round : {0, 1}) {
        step->TriggerShow();
        Advance(1.5);
        // After 1.5 of the 3 seconds the counter reads 2, so a started second is not cut off.
        EXPECT_THAT(ShownTexts(), ElementsAre("Half done", "The task goes on in", "2", "Get ready."));
        Screenshot("pause");
        // Stops one frame short of the full 3 seconds; the frames that follow carry the pause over
        // its end.
        Advance(1.5 - FrameSeconds);
        EXPECT_EQ(completed, round);
        Frames();
        EXPECT_EQ(completed, round + 1);
    }
    // Completion is reported before the fade is awaited, so the texts are checked only after
    // settling.
    Settle();
    EXPECT_THAT(ShownTexts(), IsEmpty());
    ExpectCleanLog();

    // The third showing loses its exercise at once. Four seconds outlast the pause, yet the count
    // must stay at 2.
    step->TriggerShow();
    ExerciseDefinition::ClearCurrentExercise();
    Advance(4);
    EXPECT_EQ(completed, 2);
}

TEST_F(StaticStepsTest, TheGlassesPageCanBeLeftOnlyWithItsCloseButton)
{
    int left = 0;
    GetEventManager<AppCycleEvents>().AddListener(AppCycleEvents::RequestWelcomeScreen, this, [&left] { ++left; });
    // `left` is never reset, so false has to come first: the count is 0 after the first pass and 1
    // after the second.
    for (const bool hasCloseButton : {false, true}) {
        SpecialExerciseQuestions::AskForGlassesAndQuietness(hasCloseButton, {});
        Settle();
        PressBack();
        EXPECT_EQ(left, hasCloseButton);
    }
}

TEST_F(StaticStepsTest, TheSelfEvaluationBecomesTheSummary)
{
    // 254 dots per inch are 100 pixels per centimetre, so the 14.686 cm below stand for a diagonal
    // of about 1468.6 pixels.
    Screen::SetDpi(254);
    Settings::User().SetVisionTestResult(0.75f);
    const auto step = MakeCurrent<SelfEvaluationStep>();
    Evaluations::AskForSelfEvaluation(SelfEvaluationStepArgs(step));
    // "Yes" becomes the distraction flag, "Very well" the concentration level and "Poor" the
    // performance rating of the summary.
    ClickThrough({"Continue", "Yes", "Continue", "Very well", "Continue", "Poor", "Continue"});

    ASSERT_EQ(records.size(), 1u);
    const auto summary = step->AnswerModel();
    EXPECT_EQ(summary->SubjectHasBeenDistracted(), true);
    EXPECT_EQ(summary->ConcentrationLevel(), Enums::Rating::VeryGood);
    EXPECT_EQ(summary->PerformanceSelfAssessment(), Enums::Rating::Bad);
    EXPECT_EQ(summary->VisionTestResult(), 0.75f);
    EXPECT_NEAR(*summary->DeviceDiagonalSizeInCm(), 14.686f, 0.001f);
    EXPECT_EQ(completed, 1);
    EXPECT_THAT(ShownTexts(), IsEmpty());
}

TEST_F(StaticStepsTest, APoorVisionTestAsksWhyAndCanBeRepeatedOnce)
{
    Settings::Exercise().SetPreviousSessionId(12);
    const auto step = MakeCurrent<ProblemEvaluationStep>();
    const auto giveReasons = [this](const StepPtr& evaluation) {
        Evaluations::AskForProblems(ProblemEvaluationStepArgs(evaluation));
        ClickThrough({"Continue", "Yes", "Continue", "I was not wearing my glasses", "Continue"});
    };

    giveReasons(step);
    Click("Repeat");
    // Choosing to repeat puts the exercise back before its first step, and no answer is queued
    // yet.
    EXPECT_EQ(ExerciseDefinition::Current()->CurrentStepIndex(), -1);
    EXPECT_THAT(records, IsEmpty());
    // The repeat asks nothing, and what was said about the first run goes with its summary.
    Evaluations::AskForProblems(ProblemEvaluationStepArgs(step));
    Click("Continue");
    EXPECT_EQ(step->AnswerModel()->SubjectHadProblems(), true);
    EXPECT_EQ(step->AnswerModel()->SubjectEvaluationProblem(), Enums::VisionProblem::NoClasses);
    EXPECT_EQ(completed, 2);

    // A new exercise asks for the reasons again, so nothing kept for the earlier repeat may
    // silence its questions.
    const auto next = MakeCurrent<ProblemEvaluationStep>();
    giveReasons(next);
    ClickThrough({"Continue", "Continue"});
    const auto summary = next->AnswerModel();
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->SubjectHadProblems(), true);
    EXPECT_EQ(summary->SubjectEvaluationProblem(), Enums::VisionProblem::NoClasses);
    EXPECT_EQ(summary->SessionId(), 12);
    // The test sets no vision result, so it reads as 0, which counts as poor.
    EXPECT_EQ(summary->VisionTestResult(), 0);
    EXPECT_EQ(Settings::User().VisionTestResult(), 0);
}

TEST_F(StaticStepsTest, WhatWasSaidBeforeARepeatIsKeptForItsSessionAlone)
{
    VisionTestObserver& test = VisionTestObserver::Instance();
    const auto said = VisionTestSummaryRequest().SetSessionId(12).SetSubjectHadProblems(true);
    test.KeepForRepeat(said);
    // After reopening, the answers can come only from what was stored, not from the settings held
    // in memory.
    ReopenSettings();
    // Asking for session 13 finds nothing and must not discard what belongs to session 12. IsRetry
    // turns true only once the matching session has asked.
    EXPECT_EQ(test.KeptForRepeat(13), std::nullopt) << "left by a test that was given up";
    EXPECT_FALSE(test.IsRetry());
    EXPECT_EQ(test.KeptForRepeat(12), said);
    EXPECT_TRUE(test.IsRetry());

    // A disk that refuses them still leaves them to the repeat of this run.
    test.ForgetRepeat();
    // A folder occupying the temporary file's name makes the write fail. The settings are not
    // reopened here, so the answers may come from memory.
    Files::CreateFolder(DataFolder::Path("exercise.txt.tmp"));
    test.KeepForRepeat(said);
    EXPECT_EQ(test.KeptForRepeat(12), said);
}

TEST(Rating5Test, ConvertsToTheBackendsValuesAndBack)
{
    using namespace Rating5Extensions;
    EXPECT_EQ(ToRating5(Enums::Rating::Good), Rating5::Good);
    EXPECT_EQ(ToSubjectEvaluationProblemEnum(ProblemEvaluationChoices::Other), Enums::VisionProblem::Other);
    // Numbers beyond the known choices have to throw instead of being passed on as a rating or a
    // problem.
    EXPECT_THROW(ToConcentrationLevel(Rating5{5}), ArgumentOutOfRangeException);
    EXPECT_THROW(ToSubjectEvaluationProblemEnum(ProblemEvaluationChoices{6}), ArgumentOutOfRangeException);
}

}
}
