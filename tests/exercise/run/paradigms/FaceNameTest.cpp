/*
 * Runs the face-name paradigm from learning a name to choosing it between two, and checks the
 * saved answer, the notices and the end of each step. Steps are queued before the start and come
 * in that order, and taking a record also checks off one step before the next is judged.
 */
#include "ParadigmTest.h"
#include "exercise/run/paradigms/FaceNameObserver.h"
#include "host/values/Random.h"

#include <set>

namespace Quorvane::Veltaro {
namespace {

using Api::Enums::Phase;
using testing::ElementsAre;

class FaceNameTest : public ParadigmTest {
protected:
    using Record = Api::SaveFaceNameAnswerRequest;

    FaceNameTest() { FaceNameObserver::EnsureInstance(); }

    // The shown name has the id 21 and the wrong one 22. The name starts with a tag, so it is
    // found only if the screen shows it as plain text.
    void AddStep(Phase phase, Mode mode)
    {
        Api::FaceNameStepResponse record;
        record.SetPhase(phase);
        const auto face = std::make_shared<FaceNameStimulus>(FaceNameStimulus{{5}, MakeImage(), "<b>Ada", 21});
        Add<FaceNameStep>(
            record, mode, std::vector{StimulusData<FaceNameStimulus>{face, {FaceNameDistractionSetting{"Eve", 22}}}});
    }
};

TEST_F(FaceNameTest, ShowsANameAndLaterOffersItASecondAfterTheFace)
{
    AddStep(Phase::Learning, Mode::Feedback);
    AddStep(Phase::Retrieval, Mode::Feedback);
    AddStep(Phase::Retrieval, Mode::Plain);
    Start();
    EXPECT_TRUE(FindText("<b>Ada"));
    ExpectEndAfter(Memorization, "StepTimedOut 1");
    // A learning step asks nothing, so what it leaves is an empty record.
    EXPECT_THAT(std::exchange(records, {}), ElementsAre(nullptr));

    EXPECT_FALSE(FindText("<b>Ada"));
    ExpectAfter(1, [] { return FindText("Eve") != nullptr; });
    // The time counts from the names, not from the face a second earlier, hence 2 seconds and not
    // 3. The later tap on the right name changes nothing.
    Pass(2);
    TapNow("Eve");
    TapNow("<b>Ada");
    const auto wrong = TakeRecord<Record>();
    EXPECT_EQ(std::tuple(wrong.SelectedNameId(), wrong.DistractorNameId(), wrong.StimulusId(), wrong.ReactionTime()),
        std::tuple(22, 22, 5, "00:00:02"));
    ExpectEndAfter(1.5, "StepCompleted 2");

    Pass(1);
    ExpectEndAfter(Answer, "StepTimedOut 3");
    const auto late = TakeRecord<Record>();
    EXPECT_EQ(std::tuple(late.SelectedNameId(), late.StepStatus()), std::tuple(std::nullopt, StepStatus::TimedOut));
    // Only an answer that was asked for can come too late.
    EXPECT_THAT(notifications, ElementsAre("Not correct"));
}

TEST_F(FaceNameTest, WithFeedbackARetrievalThatRunsOutSaysSo)
{
    AddStep(Phase::Retrieval, Mode::Feedback);
    Start();
    Pass(1);
    ExpectEndAfter(Answer, "StepTimedOut 1");
    EXPECT_EQ(TakeRecord<Record>().StepStatus(), StepStatus::TimedOut);
    EXPECT_THAT(notifications, ElementsAre("Time is up"));
}

TEST_F(FaceNameTest, TheRightNameStandsOnEitherButtonAndKeepsItsId)
{
    constexpr int Rounds = 8;
    for (int round = 0; round < Rounds; ++round)
        AddStep(Phase::Retrieval, Mode::Plain);
    Random::Seed(1);
    Start();
    std::set<float> places;
    for (int round = 0; round < Rounds; ++round) {
        Pass(1);
        Pass(Thought);
        // The height tells which button holds the name; over eight seeded rounds exactly two
        // heights must occur.
        places.insert(CenterOf(FindText("<b>Ada")).y);
        TapNow("<b>Ada");
        EXPECT_EQ(TakeRecord<Record>().SelectedNameId(), 21);
    }
    EXPECT_EQ(places.size(), 2u);
}

}
}
