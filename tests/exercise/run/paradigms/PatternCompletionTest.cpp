/*
 * Plays learning and retrieval steps through the real pattern completion screen. Each test queues
 * two steps, starts the run and walks through the phases by passing their exact times, then taps
 * an object and compares the record, the feedback and the end of the step. Records and ends are
 * taken out as they come, so the second step is checked against empty lists.
 */
#include "ParadigmTest.h"
#include "exercise/run/paradigms/PatternCompletionObserver.h"

namespace Quorvane::Veltaro {
namespace {

using namespace Api::Enums;
using testing::ElementsAre;
using testing::IsEmpty;

class PatternCompletionTest : public ParadigmTest {
protected:
    using Record = Api::SavePatternCompletionAnswerRequest;

    /// It asks for object B.
    void AddStep(Phase phase)
    {
        Api::PatternCompletionStepResponse record;
        record.SetPhase(phase);
        const PatternCompletionQuestionSetting question{PatternCompletionQuestion::ObjectB};
        Add<PatternCompletionStep>(
            record, Mode::Plain, std::vector{StimulusData<PatternCompletionStimulus>{room, {question}}});
    }

    /// By what it looks like, wherever it stands.
    void TapObject(QColor color)
    {
        const QImage shot = Screenshot();
        // All objects are looked for on the row of ObjectA's toggle. The scan runs from the left
        // to the first pixel of exactly this colour. Screen heights count from the bottom and
        // image rows from the top, so y = 100 in a shot 600 high is row 500.
        const float y = CenterOf(screen.ToggleOf(PatternCompletionAnswer::ObjectA)->Object()).y;
        int x = 0;
        while (x < shot.width() && shot.pixelColor(x, shot.height() - qRound(y)) != color)
            ++x;
        TapNow(Vector2(x, y));
    }

    // Has to stay above picture, which is initialised from it; members are set up in the order of
    // their declaration.
    PatternCompletionLayout& screen = PatternCompletionObserver::Instance().Layout();
    const StimulusPicture& picture = screen.Picture();
    // The objects differ in colour so that TapObject can find them: a tap on green is recorded as
    // ObjectB, on blue as ObjectCLearning, on yellow as ObjectCRetrieval. The last pair is where
    // the circle belongs, as fractions of the picture.
    const std::shared_ptr<PatternCompletionStimulus> room =
        std::make_shared<PatternCompletionStimulus>(PatternCompletionStimulus{{3}, MakeImage(), MakeImage(),
            MakeImage(Qt::red), MakeImage(Qt::green), MakeImage(Qt::blue), MakeImage(Qt::yellow), {}, {0.25f, 0.75f}});
};

TEST_F(PatternCompletionTest, LearningRecordsAtTheTapAndThenShowsTheSolution)
{
    const struct {
        QColor object;
        RoomObject recorded;
        QString ringColor;
    } cases[] = {{Qt::green, RoomObject::ObjectB, "#8CDB36"}, {Qt::blue, RoomObject::ObjectCLearning, "#F62E96"}};
    for (int count = 0; count < 2; ++count)
        AddStep(Phase::Learning);
    Start();
    for (const auto& each : cases) {
        EXPECT_TRUE(Shows(picture, room->FilledRoom));
        ExpectAfter(Memorization, IsDistracting);
        ExpectAfter(Distraction, [&] { return Shows(picture, room->EmptyRoom); });
        EXPECT_LT(Vector2::Distance(CenterOf(picture.Circle()->Object()), PointOn(picture, {0.25f, 0.75f})), 1);
        // One second before the answer time of 6 runs out, hence the reaction time of 00:00:05,
        // counted from the empty room.
        Pass(Answer - 1);
        TapObject(each.object);
        const auto record = TakeRecord<Record>();
        EXPECT_EQ(std::tuple(record.Answer(), record.ExpectedAnswer(), record.ReactionTime()),
            std::tuple(each.recorded, RoomObject::ObjectB, "00:00:05"));
        EXPECT_TRUE(Shows(picture, room->FilledRoom));
        EXPECT_EQ(picture.Circle()->GetReferenceTypeOverride<QString>("Color"), each.ringColor);
        // The solution stays for 2 seconds before the step ends, after a right and after a wrong
        // answer.
        ExpectEndAfter(2, Format("StepCompleted {0}", record.StepId()));
    }
    EXPECT_THAT(notifications, ElementsAre("Correct", "Not correct"));
    EXPECT_THAT(TakeLog(LogType::Error), testing::IsEmpty());
}

TEST_F(PatternCompletionTest, RetrievalOffersItsObjectsLaterAndGivesNoFeedback)
{
    AddStep(Phase::Retrieval);
    AddStep(Phase::Retrieval);
    Start();
    ExpectAfter(3, [&] { return screen.ToggleOf(PatternCompletionAnswer::ObjectA)->Object()->IsActiveInHierarchy(); });
    // The objects came after 3 seconds and the tap follows 1 second later. The record says
    // 00:00:01, so the time before they were offered isn't part of the reaction.
    Pass(1);
    TapObject(Qt::yellow);
    const auto answered = TakeRecord<Record>();
    EXPECT_EQ(
        std::tuple(answered.Answer(), answered.ReactionTime()), std::tuple(RoomObject::ObjectCRetrieval, "00:00:01"));
    // Without a solution to show, the end is there right after the tap.
    EXPECT_THAT(std::exchange(ends, {}), ElementsAre("StepCompleted 1"));

    // 3 seconds until the objects come and then the full answer time, so the tap on green is too
    // late: the record has no answer and the full 6 seconds.
    Pass(3);
    Pass(Answer);
    TapObject(Qt::green);
    ExpectEndAfter(2, "StepTimedOut 2");
    const auto late = TakeRecord<Record>();
    EXPECT_EQ(std::tuple(late.Answer(), late.StepStatus(), late.ReactionTime()),
        std::tuple(std::nullopt, StepStatus::TimedOut, "00:00:06"));
    EXPECT_THAT(notifications, IsEmpty());
}

}
}
