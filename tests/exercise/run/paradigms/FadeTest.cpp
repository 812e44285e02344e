/*
 * Plays the learning and retrieval steps of the fade paradigm and checks answers, reaction times,
 * notices and the moment each step ends. The tests queue steps, start the run and then alternate
 * between letting time pass and tapping a button by its text. Records, notices and ends gather in
 * lists of the base class, which a test empties as it goes, so that each check sees only what is
 * new. The last test covers the pause.
 */
#include "ParadigmTest.h"
#include "exercise/run/paradigms/PatternSeparationFadeObserver.h"
#include "host/input/EventSystem.h"

namespace Quorvane::Veltaro {
namespace {

using namespace Api::Enums;
using testing::ElementsAre;
using testing::IsEmpty;

class FadeTest : public ParadigmTest {
protected:
    // The picture is always an outside scene with the id 7; `wasSeen` sets which retrieval answer
    // is the right one.
    template <class TStep>
    void AddStep(Mode mode, bool wasSeen = true)
    {
        const auto stimulus =
            std::make_shared<FadeStimulus>(FadeStimulus{{7}, MakeImage(), FadeLearningAnswer::Outside});
        Add<TStep>(Api::FadeStepResponse(), mode,
            std::vector{StimulusData<FadeStimulus>{stimulus, {RetrievalHasSeenSettings{wasSeen}}}});
    }

    // The fallback of -1 lies outside what a bar shows, so a value that was never set cannot pass
    // for an empty bar.
    float Bar(const char* value) const { return screen.TimeBar()->GetValueTypeOverride(value, -1.0f); }

    PatternSeparationFadeLayout& screen = PatternSeparationFadeObserver::Instance().Layout();
};

TEST_F(FadeTest, ALearningStepLastsItsWholeTimeAndKeepsEvenALateAnswer)
{
    using Record = Api::SaveLearningFadeAnswerRequest;
    for (int count = 0; count < 3; ++count)
        AddStep<FadeLearningStep>(Mode::Plain);
    Start();
    Pass(3);
    TapNow("Inside");
    // The first answer stands: this tap neither replaces it nor ends the step, which runs on for
    // the rest of its time.
    TapNow("Outside");
    const auto early = TakeRecord<Record>();
    EXPECT_EQ(std::tuple(early.Answer(), early.ExpectedAnswer(), early.StimulusId(), early.ReactionTime()),
        std::tuple(SceneType::Inside, SceneType::Outside, 7, "00:00:03"));
    EXPECT_FLOAT_EQ(Bar("AnswerTime"), 0.55f);
    ExpectEndAfter(Answer - 3, "StepCompleted 1");
    EXPECT_EQ(Bar("AnswerTime"), 0);

    ExpectEndAfter(Answer, "StepTimedOut 2");
    EXPECT_EQ(TakeRecord<Record>().StepStatus(), StepStatus::TimedOut);

    // An answer a quarter of a second before the end still counts, and the step is completed
    // instead of timed out.
    Pass(Answer - 0.25);
    TapNow("Outside");
    ExpectEndAfter(0.25, "StepCompleted 3");
    EXPECT_EQ(TakeRecord<Record>().Answer(), SceneType::Outside);
    EXPECT_THAT(notifications, IsEmpty());
}

// With feedback, the next step starts right at the time out, while the notice is still up.
// Practice stays for the length of the feedback first, and sends no record.
TEST_F(FadeTest, ATimeOutEndsATaskStepAtOnceUnderItsNoticeAndHoldsOnlyPractice)
{
    AddStep<FadeLearningStep>(Mode::Feedback);
    AddStep<FadeRetrievalStep>(Mode::Feedback);
    AddStep<FadeLearningStep>(Mode::Training);
    Start();
    ExpectEndAfter(Answer, "StepTimedOut 1");
    EXPECT_EQ(SecondsOf(TakeRecord<Api::SaveLearningFadeAnswerRequest>().ReactionTime()), Answer);
    ExpectEndAfter(Answer, "StepTimedOut 2");
    EXPECT_EQ(TakeRecord<Api::SaveRetrievalFadeAnswerRequest>().StepStatus(), StepStatus::TimedOut);
    Pass(Answer);
    EXPECT_THAT(ends, IsEmpty());
    ExpectEndAfter(FeedbackWait, "StepTimedOut 3");
    EXPECT_THAT(notifications, ElementsAre("Time is up", "Time is up", "Time is up"));
    EXPECT_THAT(records, IsEmpty());
}

TEST_F(FadeTest, RetrievalRecordsEachAnswerAndJudgesAllButTheUnsure)
{
    const struct {
        Mode mode;
        bool wasSeen;
        QString button;
        Recognition recorded;
        QStringList feedback;
    } cases[] = {
        {Mode::Feedback, true, "Yes", Recognition::Seen, {"Correct"}},
        {Mode::Feedback, true, "No", Recognition::NotSeen, {"Not correct"}},
        {Mode::Feedback, false, "No", Recognition::NotSeen, {"Correct"}},
        {Mode::Feedback, false, "Not sure", Recognition::NotSure, {}},
        {Mode::Plain, false, "Yes", Recognition::Seen, {}},
    };
    for (const auto& each : cases)
        AddStep<FadeRetrievalStep>(each.mode, each.wasSeen);
    Start();
    for (const auto& each : cases) {
        Pass(1);
        TapNow(each.button);
        const auto record = TakeRecord<Api::SaveRetrievalFadeAnswerRequest>();
        // The right answer follows from whether the picture was seen, also when the participant is
        // not sure.
        EXPECT_EQ(std::tuple(record.Answer(), record.ExpectedAnswer(), record.ReactionTime()),
            std::tuple(each.recorded, each.wasSeen ? Recognition::Seen : Recognition::NotSeen, "00:00:01"));
        EXPECT_EQ(std::exchange(notifications, {}), each.feedback);
        // Without feedback the step has ended by the time the tap is handled; with it the end
        // comes only after the feedback wait.
        if (each.feedback.empty())
            EXPECT_EQ(std::exchange(ends, {}).size(), 1);
        else
            ExpectEndAfter(FeedbackWait, Format("StepCompleted {0}", record.StepId()));
    }
}

TEST_F(FadeTest, PatternSeparationRetrievalGoesOnWithoutARecordHoweverItEnds)
{
    const auto stimulus = std::make_shared<PatternSeparationStimulus>();
    stimulus->VersionA = MakeImage();
    for (int count = 0; count < 4; ++count) {
        // These steps bring their own limit of 3 seconds.
        Add<PatternSeparationRetrievalStep>(DummyPatternSeparationRetrievalApiModel{TimeSpan(0, 0, 3)}, Mode::Plain,
            std::vector{StimulusData<PatternSeparationStimulus>{stimulus}});
    }
    Start();
    ExpectEndAfter(3, "StepTimedOut 1");
    Skip();
    Pass(Thought);
    TapNow("Yes");
    Pass(1);
    TapNow("No");
    // The second step was skipped, which adds no entry here; the first was already checked above.
    EXPECT_THAT(ends, ElementsAre("StepCompleted 3", "StepCompleted 4"));
    EXPECT_THAT(records, IsEmpty());
}

TEST_F(FadeTest, TheSecondTapOfADoubleTapLeavesTheNextPictureToATapOfItsOwnTimedFromThatPicture)
{
    for (int count = 0; count < 3; ++count)
        AddStep<FadeRetrievalStep>(Mode::Plain);
    Start();
    // The early tap below comes after 0.08 seconds, which must lie within the interval for the
    // test to mean anything.
    const double interval = Clock::ToSeconds(EventSystem::DoubleTapInterval());
    ASSERT_GT(interval, 0.1);
    const auto reaction = [this] {
        return SecondsOf(TakeRecord<Api::SaveRetrievalFadeAnswerRequest>().ReactionTime());
    };

    Pass(1);
    TapNow("Yes");
    EXPECT_EQ(reaction(), 1);
    Pass(0.08);
    TapNow("No");
    EXPECT_THAT(records, IsEmpty());
    Pass(1);
    TapNow("No");
    // The ignored tap does not restart the clock: 0.08 + 1 seconds since this picture appeared.
    EXPECT_DOUBLE_EQ(reaction(), 1.08);

    // Tries both sides of the limit: a millisecond before the interval is over a tap is ignored,
    // exactly at its end it is taken.
    Pass(interval - 0.001);
    TapNow("Yes");
    EXPECT_THAT(records, IsEmpty());
    Pass(0.001);
    TapNow("Yes");
    EXPECT_DOUBLE_EQ(reaction(), interval);
    EXPECT_THAT(ends, ElementsAre("StepCompleted 1", "StepCompleted 2", "StepCompleted 3"));
}

TEST_F(FadeTest, APressSoonerAfterThePictureThanAPersonAnswersIsNoAnswerInPracticeAndAfterATimeOutToo)
{
    AddStep<FadeRetrievalStep>(Mode::Training);
    AddStep<FadeRetrievalStep>(Mode::Plain);
    AddStep<FadeRetrievalStep>(Mode::Plain);
    Start();
    const double quickest = Clock::ToSeconds(TrialLayout::QuickestReaction);

    // Here, too, the limit itself already counts as an answer, while a millisecond less does not.
    Pass(quickest - 0.001);
    TapNow("Yes");
    EXPECT_THAT(ends, IsEmpty());
    Pass(0.001);
    TapNow("Yes");
    EXPECT_THAT(std::exchange(ends, {}), ElementsAre("StepCompleted 1"));

    ExpectEndAfter(Answer, "StepTimedOut 2");
    // Drops the record of the step that timed out, so that the next check sees only what the early
    // tap may have added.
    records.clear();
    Pass(0.05);
    TapNow("No");
    EXPECT_THAT(records, IsEmpty());
    Pass(1);
    TapNow("No");
    EXPECT_DOUBLE_EQ(SecondsOf(TakeRecord<Api::SaveRetrievalFadeAnswerRequest>().ReactionTime()), 1.05);
    EXPECT_THAT(ends, ElementsAre("StepCompleted 3"));
}

using PauseTest = FadeTest;

// Pauses once while the question is open and once during the feedback, which uses up both pauses.
TEST_F(PauseTest, HoldsTimersAndFeedbackButNotTheReactionTimeAndIsGrantedTwice)
{
    AddStep<FadeRetrievalStep>(Mode::Feedback);
    AddStep<FadeRetrievalStep>(Mode::Feedback);
    Start();
    const Vector2 pauseButton = CenterOf(screen.PauseButton()->Object());
    Pass(3);
    EXPECT_EQ(Bar("TimeFill"), 1);
    TapNow(pauseButton);
    Pass(30);
    // A pause lasts two minutes, so after 30 seconds 1:30 is left. The answers are hidden
    // meanwhile.
    EXPECT_THAT(ShownTexts(), testing::AllOf(testing::Contains("00:01:30"), testing::Not(testing::Contains("Yes"))));
    TapNow("Continue now");
    Pass(1.5);
    EXPECT_FLOAT_EQ(Bar("TimeFill"), 0.5f);
    TapNow("Yes");
    // The reaction time includes the pause: 3 + 30 + 1.5 seconds, although the bar moved on only
    // by the last 1.5.
    EXPECT_EQ(SecondsOf(TakeRecord<Api::SaveRetrievalFadeAnswerRequest>().ReactionTime()), 34.5);

    Pass(1);
    TapNow(pauseButton);
    // Nobody ends this pause, so it runs its full 120 seconds. The feedback then goes on for what
    // was left of it after its first second.
    ExpectAfter(120, [] { return FindText("Yes") != nullptr; });
    ExpectEndAfter(FeedbackWait - 1, "StepCompleted 1");
    EXPECT_FALSE(screen.PauseButton()->IsVisible());
    EXPECT_THAT(TakeLog(LogType::Error), testing::IsEmpty());
}

}
}
