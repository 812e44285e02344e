/*
 * Runs stimulus selectors and checks what they hand out, in which order and with which settings.
 * Seed fixes the randomness, SetOf wraps plain stimuli in a set, and Drain initializes a selector
 * and collects its output. Tests of random order repeat over many seeds and check rules that must
 * hold for each of them.
 */
#include "exercise/model/ExerciseDefinition.h"
#include "exercise/model/ExerciseRandom.h"
#include "exercise/model/ParadigmData.h"
#include "exercise/model/selectors/DigitSymbolStimulusSelector.h"
#include "exercise/model/selectors/FaceNameDistractionOverwrite.h"
#include "exercise/model/selectors/PatternSeparation2StimulusSelector.h"
#include "exercise/model/training/TrainingStimuli.h"
#include "host/values/Random.h"
#include "support/app/AppTest.h"

#include <set>

namespace Quorvane::Veltaro {

namespace {

using namespace Api::Enums;
using testing::IsEmpty;
using testing::SizeIs;

class SelectorsTest : public AppTest {
protected:
    SelectorsTest() { Seed(1); }

    // Randomness has two sources, the randomizer of the current exercise and the global generator,
    // so both are seeded. Each call replaces the current exercise.
    static void Seed(int seed)
    {
        ExerciseDefinition::SetCurrent(std::make_shared<ExerciseDefinition>(1, Randomizer(seed)));
        Random::Seed(seed);
    }

    /// With the ids 0, 1, …
    template <class T>
    static SetPtr<T> SetOf(std::vector<T> stimuli)
    {
        StimulusList<T> list;
        for (T& stimulus : stimuli) {
            stimulus.Id = static_cast<int>(list.size());
            list.push_back(std::make_shared<T>(stimulus));
        }
        return std::make_shared<StimuliSet<T>>(1, 0, list);
    }

    // Ends when the selector returns nothing, so it would not return for one that never runs out.
    template <class T>
    static std::vector<StimulusData<T>> Drain(IStimulusSelector<T>& selector)
    {
        selector.Initialize(0);
        std::vector<StimulusData<T>> all;
        while (const auto next = selector.GetNextStimulusData())
            all.push_back(*next);
        return all;
    }

    static std::vector<StimulusData<FaceNameStimulus>> Recall(const std::vector<FaceNameStimulus>& faces)
    {
        FaceNameRetrievalStimulusSelector selector(1, SetOf(faces), false);
        selector.AddSettings(std::make_shared<FaceNameDistractionOverwrite>(selector));
        return Drain(selector);
    }

    static QString WrongName(const StimulusData<FaceNameStimulus>& data)
    {
        return std::get<FaceNameDistractionSetting>(data.Settings.at(0)).Name;
    }
};

TEST(StableHash, IsTheSameEverywhere)
{
    EXPECT_EQ(ExerciseRandom::StableHash(u""), 371857150);
    EXPECT_EQ(ExerciseRandom::StableHash(u"müller"), 1127303364);
    // The length is given so that the view takes in the null character and the four letters after
    // it: 4 + 1 + 4 = 9.
    EXPECT_EQ(ExerciseRandom::StableHash(QStringView(u"demo\0rest", 9)), -111691625);
}

TEST_F(SelectorsTest, AHalfOfAnOddCountGoesToTheEvenNeighbour)
{
    // Halves round to the even number: 3 gives 1.5 and so 2, 5 gives 2.5 and so 2, 7 gives 3.5 and
    // so 4.
    for (const auto& [count, expected] : {std::pair(0, 0), {1, 0}, {2, 1}, {3, 2}, {5, 2}, {7, 4}}) {
        IsSameImageOverwrite overwrite(0.5f, count);
        int same = 0;
        for (int index = 0; index < count; ++index)
            same += std::get<IsSameImageSetting>(overwrite.GetSettings(index)).IsSame;
        EXPECT_EQ(same, expected) << count;
        EXPECT_THROW(overwrite.GetSettings(count), ArgumentOutOfRangeException);
    }
}

TEST_F(SelectorsTest, AUsedStimulusIsPassedOverExceptInTraining)
{
    const auto set = SetOf(std::vector<FadeStimulus>(3));
    ASSERT_TRUE(set->TryUseStimulus(set->AllStimuli()[1]));
    DefaultStimulusSelector<FadeStimulus> training(1, set, true, false);
    DefaultStimulusSelector<FadeStimulus> real(1, set, false, false);

    // Training drains first and gets all 3, the used one included. That the real selector still
    // finds 2 shows that training uses nothing up.
    EXPECT_THAT(Drain(training), SizeIs(3));
    EXPECT_THAT(Drain(real), SizeIs(2));
    EXPECT_THAT(set->AvailableStimuli(), IsEmpty());
}

TEST_F(SelectorsTest, AStimulusShownBothWaysComesTwiceAndApart)
{
    for (int seed = 0; seed < 50; ++seed) {
        // With few rooms there may be no place that keeps the distance.
        for (const int roomCount : {1, 3, 7}) {
            Seed(seed);
            std::vector<PatternSeparationStimulus> stimuli(roomCount + 3);
            for (int room = 0; room < roomCount; ++room)
                stimuli[room].StimulusType = StimulusType::Room;
            stimuli[0].DisplayMode = DisplayMode::Both;
            PatternSeparation2StimulusSelector selector(1, SetOf(stimuli), false, true);
            // One room comes twice and one of the three others is left over, as they are shown in
            // pairs, so the number shown is again roomCount + 3. With 3 rooms that is 4 + 2 = 6.
            selector.AddSettings(std::make_shared<IsSameImageOverwrite>(0.5f, roomCount + 3));

            const auto shown = Drain(selector);
            ASSERT_THAT(shown, SizeIs(roomCount + 1 + 2));
            std::map<DisplayMode, int> placeOf;
            for (int place = 0; place < std::ssize(shown); ++place) {
                // Flipping the lowest bit gives the partner in a pair: 0 and 1, 2 and 3. The
                // number shown is even, so the partner exists.
                EXPECT_EQ(shown[place].Stimulus->StimulusType, shown[place ^ 1].Stimulus->StimulusType);
                if (shown[place].Stimulus->Id == 0)
                    placeOf[shown[place].Stimulus->DisplayMode] = place;
            }
            // The distance asked for shrinks with the rooms: 3 for seven rooms, 2 for three, 1 for
            // one. A missing mode makes at() throw.
            const int distance = placeOf.at(DisplayMode::AlwaysSame) - placeOf.at(DisplayMode::AlwaysDifferent);
            EXPECT_GE(std::abs(distance), std::min(3, (roomCount + 1) / 2));
        }
    }
}

TEST_F(SelectorsTest, FacesComeFromTheGroupsInTurnEachWithAnotherNameOfItsGroup)
{
    std::vector<FaceNameStimulus> faces;
    for (const auto& [age, count] : {std::pair(Age::Young, 2), {Age::MidAge, 4}, {Age::Older, 3}}) {
        for (int each = 0; each < count; ++each)
            faces.push_back({.Name = ToText(age) + ToText(each), .AgeGroup = age});
    }
    for (int seed = 0; seed < 30; ++seed) {
        Seed(seed);
        QString groups;
        std::set<QString> wrongNames;
        for (const auto& data : Recall(faces)) {
            groups += data.Stimulus->Name.front();
            wrongNames.insert(WrongName(data));
            EXPECT_NE(WrongName(data), data.Stimulus->Name);
            EXPECT_EQ(WrongName(data).chopped(1), data.Stimulus->Name.chopped(1));
        }
        // Young has 2 faces and drops out after two rounds, Older after the third, which leaves
        // the fourth MidAge face for the end.
        EXPECT_EQ(groups, "MOYMOYMOM");
        EXPECT_THAT(wrongNames, SizeIs(9));
    }
}

TEST_F(SelectorsTest, AFaceWithoutAnotherNameInItsGroupStillGetsAWrongOne)
{
    const FaceNameStimulus tom{.Name = "Tom"};
    const FaceNameStimulus ida{.Name = "Ida", .Gender = Sex::Female};
    const FaceNameStimulus eva{.Name = "Eva", .Gender = Sex::Female, .AgeGroup = Age::Older};

    // The second Ida is no other name for the first, so both get Eva. Tom alone has no one to
    // borrow from and gets the fallback below.
    for (const auto& data : Recall({tom, ida, ida, eva}))
        EXPECT_EQ(WrongName(data), data.Stimulus->Name == "Ida" ? "Eva" : "Ida");
    EXPECT_EQ(WrongName(Recall({tom}).front()), "Alex");
}

TEST_F(SelectorsTest, SymbolsAreNumberedFromOnePreparedAndNeverRunOut)
{
    const auto set = std::make_shared<StimuliSet<DigitSymbolStimulus>>(1, 0, TrainingStimuli::DigitSymbol());
    DigitSymbolStimulusSelector selector(1, set, false, true);
    selector.Initialize(0);

    QString numbers;
    // Two draws more than there are numbers, so that the count is seen to start again at 1.
    for (int each = 0; each < 11; ++each) {
        const auto symbol = selector.GetNextStimulusData()->Stimulus;
        numbers += ToText(symbol->Number);
        EXPECT_THAT(symbol->OriginalSymbol->PointsOfInterest(), IsEmpty());

        // The preparations change the drawing in place, so they run on a copy and leave the
        // selector's symbol as it was.
        const auto drawing = symbol->OriginalSymbol->DeepCopy();
        ParadigmData::LoadedSymbolManipulator().DoAllPreparations(*drawing);
        EXPECT_GT(ParadigmData::SymbolMatcher().FindBestMatch(drawing, {symbol->ModifiedSymbol})->Score(), 0.8f);
    }
    EXPECT_EQ(numbers, "12345678912");
    EXPECT_THAT(TakeLog(LogType::Error), IsEmpty());
    EXPECT_THROW(ParadigmData().Load(R"({"LoadedSymbolManipulator": {}})"), FormatException);
}

}

}
