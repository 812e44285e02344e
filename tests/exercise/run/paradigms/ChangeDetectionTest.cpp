/*
 * Plays change detection steps against a test clock and checks which picture is shown, what a tap
 * records and how the step ends. A step goes through a distraction, the memorizing of its
 * pictures, a second distraction and then one recall level per picture, where a changed picture
 * returns as VersionB and an unchanged one as VersionA. AddStep queues a step, Start begins the
 * run, and Pass or ExpectAfter moves the time on. TakeRecord removes the record it returns, so a
 * later check for empty `records` catches surplus answers.
 */
#include "ParadigmTest.h"
#include "exercise/run/paradigms/PatternSeparationFadeObserver.h"
#include "exercise/run/paradigms/RepeatedLearningObserver.h"
#include "host/app/Screen.h"

namespace Quorvane::Veltaro {
namespace {

using namespace Api::Enums;
using testing::ElementsAre;
using testing::IsEmpty;

// Grows a rectangle by each pixel of exactly this colour. Matches at (2, 3) and (5, 4) give a left
// top of (2, 3) and a size of 4 by 2. Blended edge pixels do not count, and without a match the
// result is a null rectangle.
QRect BoundsOf(QColor color, const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == color.rgb())
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

class ChangeDetectionTest : public ParadigmTest {
protected:
    using Record = Api::SaveRepeatedLearningAnswerRequest;

    /// Its right half has changed.
    template <class TStimulus>
    StimulusData<TStimulus> Stimulus(int id, bool isSame, QSize size)
    {
        // The two versions differ in colour, so a screenshot or Shows can tell them apart.
        // `isSame` decides which one returns at recall; the area is set either way.
        const auto stimulus = std::make_shared<TStimulus>();
        stimulus->Id = id;
        stimulus->VersionA = MakeImage(Qt::darkCyan, size);
        stimulus->VersionB = MakeImage(Qt::red, size);
        // The corners go round the half from x 0.5 to 1 in order, in shares of the picture's size.
        const Api::List<Api::NormalizedPoint> corners{Vector2(0.5f, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0.5f, 1)};
        stimulus->Areas.emplace_back(corners);
        return {stimulus, {IsSameImageSetting{isSame}}};
    }

    /// The first picture comes back changed, the second the same.
    std::shared_ptr<RepeatedLearningStep> AddStep(Mode mode, QSize size = {80, 60})
    {
        return Add<RepeatedLearningStep>(Api::RepeatedLearningStepResponse(), mode,
            std::vector{Stimulus<RepeatedLearningStimulus>(11, false, size),
                Stimulus<RepeatedLearningStimulus>(12, true, size)});
    }

    // Brings a step with two pictures from its start to its first recall level. A step with
    // another number of pictures needs its own sequence.
    void PassMemorizing()
    {
        for (const int seconds : {Distraction, Memorization, Memorization, Distraction})
            Pass(seconds);
    }

    // `picture` is initialised from `screen`, so the two have to be declared in this order.
    RepeatedLearningLayout& screen = RepeatedLearningObserver::Instance().Layout();
    const StimulusPicture& picture = screen.Picture();
};

TEST_F(ChangeDetectionTest, ShowsEachPictureForItsTimeAndRecordsEachLevelAtItsTap)
{
    const auto stimuli = AddStep(Mode::Feedback)->Stimuli();
    Start();
    EXPECT_TRUE(IsDistracting());
    ExpectAfter(Distraction, [&] { return Shows(picture, stimuli[0]->VersionA); });
    const Vector2 corner = PointOn(picture, {0, 0});
    // A tap while memorizing must not count as an answer; the empty `records` below prove it.
    TapNow(PointOn(picture, {0.5f, 0.5f}));
    ExpectAfter(Memorization, [&] { return Shows(picture, stimuli[1]->VersionA); });
    ExpectAfter(Memorization, IsDistracting);
    ExpectAfter(Distraction, [&] { return Shows(picture, stimuli[0]->VersionB); });
    EXPECT_THAT(records, IsEmpty());
    EXPECT_EQ(PointOn(picture, {0, 0}), corner) << "The picture must come back at the very same place.";

    Pass(1.5);
    // x 0.75 lies in the changed half, so this tap is right and stores Different. The button
    // tapped straight after it comes too late to replace the answer.
    TapNow(PointOn(picture, {0.75f, 0.25f}));
    TapNow("Nothing has changed");
    const auto first = TakeRecord<Record>();
    EXPECT_EQ(std::tuple(first.StepId(), first.StimulusId(), first.AnswerNumber(), first.StepStatus()),
        std::tuple(1, 11, AnswerNumber::FirstAnswer, StepStatus::Answered));
    EXPECT_EQ(std::tuple(first.Answer(), first.ExpectedAnswer()), std::tuple(Sameness::Different, Sameness::Different));
    // A tap inside the changed area has no distance to it.
    EXPECT_EQ(first.Distance(), std::nullopt);
    EXPECT_EQ(first.ReactionTime(), "00:00:01.5000000");

    ExpectAfter(FeedbackWait, [&] { return Shows(picture, stimuli[1]->VersionA); });
    Pass(2);
    TapNow("Nothing has changed");
    const auto second = TakeRecord<Record>();
    EXPECT_EQ(std::tuple(second.StimulusId(), second.AnswerNumber(), second.Answer(), second.ExpectedAnswer()),
        std::tuple(12, AnswerNumber::SecondAnswer, Sameness::Same, Sameness::Same));
    // An answer given by the button has no place on the picture and is stored with the zero
    // position.
    EXPECT_EQ(second.ClickedPosition()->ToVector2(), Vector2());
    // The fraction with its seven digits appears only if there is one: 1.5 seconds above, exactly
    // 2 here.
    EXPECT_EQ(second.ReactionTime(), "00:00:02");
    ExpectEndAfter(FeedbackWait, "StepCompleted 1");
    EXPECT_THAT(notifications, ElementsAre("Correct", "Correct"));
    EXPECT_THAT(TakeLog(LogType::Error), testing::IsEmpty());
}

TEST_F(ChangeDetectionTest, MeasuresATapOnThePictureAsItIsDrawnWhateverItsShape)
{
    // One ordinary, one tall and one wide picture, each paired with a screen size of its own.
    const std::vector<QSize> shapes{{80, 60}, {30, 120}, {200, 40}};
    for (const QSize shape : shapes)
        AddStep(Mode::Plain, shape);
    // Makes 10 pixels one millimetre, which the expected distance below relies on.
    Screen::SetDpi(254);
    Start();

    for (size_t index = 0; index < shapes.size(); ++index) {
        Resize(ScreenSizes[index]);
        PassMemorizing();
        Pass(Thought);
        const QImage shot = Screenshot(Format("shape-{0}", index));
        const QRect drawn = BoundsOf(Qt::red, shot);
        // The drawn width has to follow from the height and the original ratio: 80 by 60 drawn 600
        // high must be about 800 wide.
        EXPECT_NEAR(drawn.height() * shapes[index].width() / double(shapes[index].height()), drawn.width(), 5);
        EXPECT_TRUE(drawn.width() == shot.width() || drawn.height() > 0.7 * shot.height());

        // Image rows count down from the top, tap positions up from the bottom. In a shot 800 high
        // whose last red row is 599, the lower edge is at 800 - 599 - 1 = 200.
        const Vector2 lowerLeft(drawn.left(), shot.height() - drawn.bottom() - 1);
        // Five pixels to the right of the corner and five below the picture's edge.
        TapNow(lowerLeft + Vector2(5, -5));
        EXPECT_THAT(records, IsEmpty()) << "The margin is no part of the picture.";
        TapNow(lowerLeft + Vector2(drawn.width() * 0.2f, drawn.height() * 0.9f));
        const auto record = TakeRecord<Record>();
        EXPECT_NEAR(*record.ClickedPosition()->X(), 0.2, 0.005);
        EXPECT_NEAR(*record.ClickedPosition()->Y(), 0.9, 0.005);
        // The changed half starts at x 0.5, so a tap at 0.2 misses it by 0.3 of the width. A
        // picture 600 pixels wide gives 180 pixels, or 18 mm.
        EXPECT_NEAR(*record.Distance(), 0.3 * drawn.width() / 10, 0.2);
        // Skips the second level and drops its record, so the next shape starts with a new step
        // and empty `records`.
        Skip();
        records.clear();
    }
}

TEST_F(ChangeDetectionTest, ATapThatBeganBeforeAPictureCameDoesNotAnswerIt)
{
    AddStep(Mode::Plain);
    Start();
    PassMemorizing();
    const Vector2 point = PointOn(picture, {0.5f, 0.5f});
    // The finger goes down on the first picture and stays there until that level has timed out.
    input.Press(point);
    ExpectAfter(Answer, [&] { return !records.empty(); });
    const auto first = TakeRecord<Record>();
    EXPECT_EQ(std::tuple(first.StepStatus(), first.Answer()), std::tuple(StepStatus::TimedOut, std::nullopt));
    // Lifting the finger while the second picture is up must not complete a tap on it, so this
    // level has to time out as well.
    input.Release(point);

    ExpectEndAfter(Answer, "StepTimedOut 1");
    const auto second = TakeRecord<Record>();
    EXPECT_EQ(std::tuple(second.StepStatus(), second.AnswerNumber()),
        std::tuple(StepStatus::TimedOut, AnswerNumber::SecondAnswer));
    EXPECT_THAT(notifications, IsEmpty());
}

TEST_F(ChangeDetectionTest, ATimeOutIsRecordedBeforeItsFeedbackWhichTakesNoAnswer)
{
    AddStep(Mode::Feedback);
    Start();
    PassMemorizing();
    for (int level = 0; level < 2; ++level) {
        Pass(Answer);
        // Tapped while the feedback is up. The record taken next must still be that of the
        // time-out, with the full answer time as its reaction time.
        TapNow("Nothing has changed");
        EXPECT_EQ(SecondsOf(TakeRecord<Record>().ReactionTime()), Answer);
        Pass(FeedbackWait);
    }
    EXPECT_THAT(notifications, ElementsAre("Time is up", "Time is up"));
    EXPECT_THAT(ends, ElementsAre("StepTimedOut 1"));
    EXPECT_THAT(records, IsEmpty());
}

TEST_F(ChangeDetectionTest, ASkipRecordsTheLevelThatIsStillOwed)
{
    AddStep(Mode::Plain);
    AddStep(Mode::Plain);
    Start();
    // Skipped before any level was reached, so the first answer is the one still owed.
    Skip();
    EXPECT_EQ(TakeRecord<Record>().AnswerNumber(), AnswerNumber::FirstAnswer);

    PassMemorizing();
    Pass(Thought);
    TapNow("Nothing has changed");
    // Drops the answer to the first level, leaving the skipped second level as the only record to
    // take.
    records.clear();
    Skip();
    const auto record = TakeRecord<Record>();
    EXPECT_EQ(std::tuple(record.StepId(), record.AnswerNumber(), record.StepStatus()),
        std::tuple(2, AnswerNumber::SecondAnswer, StepStatus::Skipped));
    // Neither skipped step may report an end of its own later, even after a minute.
    Pass(60);
    EXPECT_THAT(ends, IsEmpty());
}

TEST_F(ChangeDetectionTest, TrainingGivesFeedbackAndNeitherRecordNorPause)
{
    const auto& separation = PatternSeparationFadeObserver::Instance().Layout();
    Api::PatternSeparationStepResponse level1;
    level1.SetLevel(Level::Level1);
    Add<PatternSeparationLearningStep>(
        level1, Mode::Training, std::vector{Stimulus<PatternSeparationStimulus>(1, false, {80, 60})});
    Start();
    // With a single picture there is one memorizing phase between the two distractions.
    for (const int seconds : {Distraction, Memorization, Distraction})
        Pass(seconds);
    EXPECT_FALSE(separation.PauseButton()->IsVisible());
    Pass(Thought);
    TapNow("Nothing has changed");
    ExpectEndAfter(FeedbackWait, "StepCompleted 1");
    // The picture was added as changed, so saying that nothing has changed is wrong.
    EXPECT_THAT(notifications, ElementsAre("Not correct"));
    EXPECT_THAT(records, IsEmpty());
}

TEST_F(ChangeDetectionTest, AStepEndsWithItsScreen)
{
    AddStep(Mode::Plain);
    Start();
    // Closed during the first distraction. The time that follows would cover the memorizing and a
    // further minute, yet no level may begin or time out into a record.
    screen.Close();
    PassMemorizing();
    Pass(60);
    EXPECT_FALSE(IsDistracting());
    EXPECT_THAT(records, IsEmpty());
}

}
}
