/*
 * Plays the digit-symbol paradigm through its screen, with a simulated finger and a clock that the
 * tests move on, and checks what is saved, when a step ends, which notices come and where the
 * parts lie. A test adds its steps first and then starts the run; a learning step asks for one
 * drawing after another, a retrieval step for number tiles to be carried into the boxes of a
 * legend. All helpers work on the one layout of the observer and look up positions at the moment
 * of use, because tiles move. The expected times are sums of what a test has let pass since the
 * number or the step appeared.
 */
#include "ParadigmTest.h"
#include "exercise/model/ParadigmData.h"
#include "exercise/model/selectors/DigitSymbolStimulusSelector.h"
#include "exercise/model/training/TrainingStimuli.h"
#include "exercise/run/paradigms/DigitSymbolObserver.h"
#include "foundation/extensions/TransformExtensions.h"
#include "host/app/Screen.h"
#include "host/values/Random.h"
#include "ui/kit/drawing/UiLineDrawer.h"
#include "ui/kit/drawing/UiShapeController.h"
#include "ui/kit/input/SveldInput.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace testing;

namespace Quorvane::Veltaro {
namespace {

using Api::Enums::Phase;
using Learning = Api::SaveDigitSymbolLearningAnswerRequest;
using Retrieval = Api::SaveDigitSymbolRetrievalAnswerRequest;

/// The practice symbols in their own order, with the ids 101 to 109. The first number asked for is 2, a V.
class DigitSymbolTest : public ParadigmTest {
protected:
    static constexpr int Duration = 20;

    // The member that binds the observer's layout is initialized before this body runs, so the
    // seed is set after that. From here on the shuffles repeat, which the test of the sorted tiles
    // uses to foretell the order of the legend.
    DigitSymbolTest() { Random::Seed(1); }

    // Queues one step whose mode decides two things: only Training reaches the selector as a flag,
    // and only Feedback turns on the direct feedback of the step. With fewer symbols than nine,
    // the numbers above that count have no stimulus.
    static void AddStep(Phase phase, Mode mode, size_t symbols = 9)
    {
        auto stimuli = TrainingStimuli::DigitSymbol();
        stimuli.resize(symbols);
        // The counter is raised before it is assigned, so the symbol for number n gets the id 100
        // + n: 2 has 102, 9 has 109.
        for (int id = 100; const auto& stimulus : stimuli)
            stimulus->Id = ++id;
        const auto selector = std::make_shared<DigitSymbolStimulusSelector>(
            1, std::make_shared<StimuliSet<DigitSymbolStimulus>>(1, 0, stimuli), mode == Mode::Training, false);
        // The time limit goes in before the selector is initialized, and replaces whatever the
        // step would otherwise allow with 20 seconds.
        selector->AddSettings(std::make_shared<AnswerTimeOverwrite>(TimeSpan(0, 0, Duration)));
        selector->Initialize(0);

        StepList& steps = ExerciseDefinition::Current()->Steps();
        const auto step = std::make_shared<DigitSymbolStep>(
            Api::DigitSymbolStepResponse().SetPhase(phase).SetShowDirectFeedback(mode == Mode::Feedback));
        step->TrySetSelector(selector);
        steps.push_back(step);
        // The id is the size of the list after the step was added, so ids count from 1 and match
        // the number in messages such as "StepTimedOut 1".
        step->SetStepId(static_cast<int>(steps.size()));
    }

    ContentDataPtr Part(const QString& key) const { return screen.Layout()->GetContent(key); }
    QString AskedNumber() const { return Part("CurrentNumber")->GetValueTypeOverride<QString>("Number", {}); }
    size_t StrokeCount() const { return screen.DrawArea()->FindComponent<UiLineDrawer>()->LineStrips().size(); }
    void Press(const ContentDataPtr& button) { TapNow(CenterOf(button->Object())); }

    void DrawVee()
    {
        // One stroke from the upper left down to the middle and up to the upper right, as y grows
        // upwards here. It resembles the symbol of number 2 and not that of number 3, so the same
        // drawing serves as a right and as a wrong answer.
        const Vector2 middle = CenterOf(screen.DrawArea()->Object());
        input.Press(middle + Vector2(-120, 120));
        input.Move(middle + Vector2(0, -120));
        input.Release(middle + Vector2(120, 120));
    }

    const BoxNumMapping& BoxOf(int number) const
    {
        // The boxes stand in a shuffled order, so a box is found by the number that belongs in it
        // and not by its index. The number must be one of the legend, as the result of the search
        // is used directly.
        return *std::ranges::find(screen.RetrievalData(), number, &BoxNumMapping::CorrectNumber);
    }
    Vector2 Box(int number) const { return CenterOf(BoxOf(number).Box->Object()); }
    // Tiles are kept in the order of their numbers wherever they lie, so number n is at index n -
    // 1.
    const ContentDataPtr& TileOf(int number) const { return Part("NumberArea")->Contents().at(number - 1); }
    Vector2 Tile(int number) const { return CenterOf(TileOf(number)->Object()); }
    /// What is carried ends at `to`; the finger ends half an inch lower.
    void Carry(Vector2 from, Vector2 to) { input.Drag(from, to - Vector2(0, Screen::Dpi() / 2)); }
    /// The same in two single moves, so that what is carried lies last on the board at `via`, if that is on it.
    void CarryVia(Vector2 from, Vector2 via, Vector2 to)
    {
        // What is carried floats half an inch above the finger, so the finger has to aim that much
        // lower for the tile to arrive at the given point.
        const Vector2 lift(0, Screen::Dpi() / 2);
        input.Press(from);
        Frames();
        for (const Vector2 point : {via, to}) {
            input.Move(point - lift);
            // A frame after each move lets the screen handle `via` as a place of its own; without
            // it the two moves could count as one.
            Frames();
        }
        input.Release(to - lift);
        Frames();
    }

    static Rect Place(const ContentDataPtr& part) { return Utilities::ToScreenRect(part->Object(), true); }

    static void ExpectApart(const std::vector<ContentDataPtr>& parts)
    {
        // Each pair is compared once, and each part must also be in full view, so parts cannot
        // keep apart by leaving the screen.
        for (size_t first = 0; first < parts.size(); ++first) {
            EXPECT_TRUE(IsInFullView(parts[first]->Object())) << first;
            for (size_t second = first + 1; second < parts.size(); ++second) {
                const Rect a = Place(parts[first]), b = Place(parts[second]);
                // Two places overlap only if they do so on both axes. The comparisons are strict,
                // so parts that merely touch pass: with x from 0 to 100 and from 100 to 200, 100 <
                // 100 is false.
                EXPECT_FALSE(
                    a.Min().x < b.Max().x && b.Min().x < a.Max().x && a.Min().y < b.Max().y && b.Min().y < a.Max().y)
                    << qPrintable(a.ToString()) << " and " << qPrintable(b.ToString());
            }
        }
    }

    /// Those that lie on the board, not in a box.
    std::vector<ContentDataPtr> TilesOnTheBoard() const
    {
        std::vector<ContentDataPtr> tiles;
        // A tile that was put into a box is hidden on the board, so being visible is what tells
        // the two apart.
        std::ranges::copy_if(Part("NumberArea")->Contents(), std::back_inserter(tiles), &ContentData::IsVisible);
        return tiles;
    }

    DigitsSymbolLayout& screen = DigitSymbolObserver::Instance().Layout();
};

// Follows two numbers through one step: 2 is drawn right after 3 seconds, 3 is drawn wrong and
// corrected after another 1.5. The second step is left untouched, to show what is sent when
// nothing was answered.
TEST_F(DigitSymbolTest, EachDrawingIsScoredAndTimedFromItsNumber)
{
    AddStep(Phase::Learning, Mode::Plain);
    AddStep(Phase::Learning, Mode::Plain);
    Start();
    Press(screen.ContinueButton());
    EXPECT_EQ(AskedNumber(), "2") << "nothing was drawn yet";

    Pass(3);
    EXPECT_NEAR(
        Vector2::Distance(CenterOf(Part("CurrentNumber")->Object()), CenterOf(Part("TargetNumberLocation")->Object())),
        0, 1);
    DrawVee();
    Press(screen.ContinueButton());
    // The second press meets the next number with an empty board, so it must neither skip number 3
    // nor add an answer.
    Press(screen.ContinueButton());
    EXPECT_EQ(std::tuple(AskedNumber(), StrokeCount()), std::tuple("3", 0u));

    Pass(1.5);
    DrawVee();
    Press(screen.TrashButton());
    EXPECT_EQ(StrokeCount(), 0u);
    DrawVee();
    Press(screen.TrashButton());
    EXPECT_EQ(StrokeCount(), 1u) << "a number can be corrected once";
    Press(screen.ContinueButton());

    // This third drawing is never confirmed, so the record below holds two answers and not three.
    DrawVee();
    // 3 and 1.5 seconds are gone, so 15.5 of the 20 remain. Confirming a drawing does not restart
    // the time of the step.
    ExpectEndAfter(Duration - 4.5, "StepTimedOut 1");
    const auto record = TakeRecord<Learning>();
    // The step ran out of time, yet it counts as answered because drawings were confirmed; the
    // untouched second step is recorded as timed out with an empty list.
    EXPECT_EQ(record.StepStatus(), StepStatus::Answered);
    ASSERT_EQ(record.Answers()->size(), 2u);
    const auto &right = record.Answers()->front(), &wrong = record.Answers()->back();
    const auto values = [](const auto& it) {
        return std::tuple(it.Number(), it.StimulusId(), it.IsCorrected(), SecondsOf(it.ReactionTime()));
    };
    EXPECT_EQ(values(right), std::tuple(2, 102, false, 3));
    // The time runs from the moment the number appeared, not from the start of the step: 1.5 and
    // not 4.5.
    EXPECT_EQ(values(wrong), std::tuple(3, 103, true, 1.5));
    EXPECT_GT(right.Similarity(), 0.95f);
    EXPECT_LT(wrong.Similarity(), 0.5f);
    EXPECT_NE(right.UId(), wrong.UId());
    EXPECT_THAT(notifications, Each(Eq("First draw the symbol for this number")))
        << "no feedback, only the grey button";

    EXPECT_EQ(StrokeCount(), 0u) << "left over from the previous step";
    ExpectEndAfter(Duration, "StepTimedOut 2");
    EXPECT_EQ(TakeRecord<Learning>(),
        Learning()
            .SetStepId(2)
            .SetStepStatus(StepStatus::TimedOut)
            .SetAnswers(Api::List<Api::DigitSymbolLearningAnswerDataRequest>()));
}

// Changes one value in the loaded asset and looks for it in the drawing area, while a neighbouring
// value must still equal that of the asset. The data is replaced before the step starts, so that
// the screen is prepared with it.
TEST_F(DigitSymbolTest, ADrawingIsPreparedWithTheSettingsOfTheSymbols)
{
    QJsonObject asset = QJsonDocument::fromJson(AssetSlot::ReadJson("resources/ParadigmData").value()).object();
    QJsonObject manipulator = asset["LoadedSymbolManipulator"].toObject();
    QJsonObject points = manipulator["PointOfInterestSettings"].toObject();
    points["Radius"] = 0.25;
    // A QJsonObject taken out of another is a copy, so each changed level has to be written back
    // into the one above it.
    manipulator["PointOfInterestSettings"] = points;
    asset["LoadedSymbolManipulator"] = manipulator;
    const auto changed = std::make_shared<ParadigmData>();
    changed->Load(QJsonDocument(asset).toJson());
    ParadigmData::ReplaceInstance(changed);

    AddStep(Phase::Learning, Mode::Plain);
    Start();
    const auto& used = screen.DrawArea()->FindComponent<UiShapeController>()->Manipulator();
    EXPECT_EQ(used.PointOfInterestSettings.Radius, 0.25f);
    EXPECT_EQ(used.DrawingPostProcessSettings.RelaxStrength,
        ParadigmData::LoadedSymbolManipulator().DrawingPostProcessSettings.RelaxStrength);
}

// The first drawing is confirmed at once and the second a second before the time is up, so that
// the time out falls into the feedback on the second.
TEST_F(DigitSymbolTest, FeedbackTakesNoInputAndLosesNoDrawingToTheTimeOut)
{
    AddStep(Phase::Learning, Mode::Feedback);
    Start();
    DrawVee();
    Press(screen.ContinueButton());
    EXPECT_FALSE(Part("TrainingOverlay")->IsVisible());
    // Drawn and confirmed while the feedback is still showing. Had it been taken, it would have
    // answered number 3 and the record would hold a third answer.
    DrawVee();
    Press(screen.ContinueButton());
    ExpectAfter(FeedbackWait, [this] { return AskedNumber() == "3"; });

    // With the wait for the feedback this leaves exactly one second of the 20, less than the
    // feedback on the next answer needs.
    Pass(Duration - FeedbackWait - 1);
    DrawVee();
    Press(screen.ContinueButton());
    // A wrong drawing brings up the overlay and highlights the right box in the legend; the
    // correct one before it did not.
    EXPECT_TRUE(Part("TrainingOverlay")->IsVisible());
    EXPECT_TRUE(BoxOf(3).Box->GetValueTypeOverride("HasHighlight", false));
    ExpectEndAfter(1, "StepTimedOut 1");
    EXPECT_THAT(*TakeRecord<Learning>().Answers(), SizeIs(2));
    EXPECT_THAT(notifications, ElementsAre("Correct", "Not correct"));
}

// Each number can be corrected once, so four corrections take four numbers.
TEST_F(DigitSymbolTest, EveryThirdCorrectionBringsAReminderAndASkipKeepsTheDrawings)
{
    AddStep(Phase::Learning, Mode::Plain);
    Start();
    for (int corrections = 1; corrections <= 4; ++corrections) {
        DrawVee();
        Press(screen.TrashButton());
        // Whole-number division gives 0, 0, 1, 1 for the four rounds: the reminder comes with the
        // third correction, and the fourth adds none.
        EXPECT_EQ(notifications.size(), corrections / 3);
        // A mere tap on the emptied board is enough for Continue to accept it, but it is scored
        // with a similarity of 0.
        Press(screen.DrawArea());
        Press(screen.ContinueButton());
    }
    Skip();
    const auto record = TakeRecord<Learning>();
    EXPECT_EQ(record.StepStatus(), StepStatus::Skipped);
    ASSERT_EQ(record.Answers()->size(), 4u);
    EXPECT_EQ(record.Answers()->back().Similarity(), 0) << "a tap is no drawing";
}

// The drawing is confirmed at second 19 and the step ends at second 22, so the limit of 20 does
// not cut the feedback short. The second step runs out without a drawing, and neither leaves a
// record.
TEST_F(DigitSymbolTest, TrainingEndsThreeSecondsAfterOneDrawingAndSendsNothing)
{
    AddStep(Phase::Learning, Mode::Training);
    AddStep(Phase::Learning, Mode::Training);
    Start();
    Pass(Duration - 1);
    DrawVee();
    Press(screen.ContinueButton());
    ExpectEndAfter(3, "StepCompleted 1");
    ExpectEndAfter(Duration, "StepTimedOut 2");
    EXPECT_THAT(notifications, ElementsAre("Correct"));
    EXPECT_THAT(records, IsEmpty());
}

TEST_F(DigitSymbolTest, TilesAreSortedIntoTheLegendAndEachBoxIsTimed)
{
    AddStep(Phase::Retrieval, Mode::Feedback);
    Start();
    std::array order = SymbolNumbers;
    // A generator of its own with the seed of the fixture repeats the shuffle of the screen, which
    // gives the order in which the record must list the boxes.
    Randomizer sameSeed(1);
    RandomizeOrder(order, [&](int min, int max) { return sameSeed.IntRange(min, max); });
    // Swaps the first two numbers and leaves the rest: box 1 gets 3 - 1 = 2, box 2 gets 1, box 5
    // gets 5.
    const auto given = [](int box) { return box > 2 ? box : 3 - box; };

    for (const int box : SymbolNumbers) {
        EXPECT_FALSE(screen.ContinueButton()->IsInteractible());
        // One second passes before each tile, so box n is filled n seconds after the start and its
        // reaction time equals its number.
        Pass(1);
        Carry(Tile(given(box)), Box(box));
    }
    // A tile put back into its own box is no new answer: box 9 must keep its 9 seconds.
    Carry(Box(9), Box(9));
    Pass(1);
    Press(screen.ContinueButton());
    // During the feedback the tiles are fixed, so box 1 still holds the 2 that it was given.
    Carry(Box(1), Box(2));
    Press(screen.ContinueButton());

    const auto record = TakeRecord<Retrieval>();
    ASSERT_EQ(record.Answers()->size(), order.size());
    for (size_t i = 0; const auto& it : *record.Answers()) {
        const int box = order[i++];
        EXPECT_EQ(std::tuple(it.ExpectedAnswer(), it.Answer(), it.StimulusId(), SecondsOf(it.ReactionTime())),
            std::tuple(box, given(box), 100 + box, box));
        EXPECT_EQ(BoxOf(box).Box->GetValueTypeOverride("ShowError", false), box <= 2);
    }
    EXPECT_EQ(BoxOf(1).AssignedNumber, 2) << "moved during the feedback";
    EXPECT_THAT(notifications, ElementsAre("Not correct"));
    ExpectEndAfter(FeedbackWait, "StepCompleted 1");
}

/// Upright and in landscape, where the legend stands beside the board.
class DigitSymbolShapeTest : public DigitSymbolTest, public testing::WithParamInterface<QSize> {
protected:
    std::vector<ContentDataPtr> Legend() const
    {
        std::vector<ContentDataPtr> boxes;
        for (const BoxNumMapping& box : screen.RetrievalData())
            boxes.push_back(box.Box);
        return boxes;
    }
};

// Checks the learning screen, then the retrieval screen that follows when the first step has run
// out of time.
TEST_P(DigitSymbolShapeTest, TheLegendTheBoardAndTheButtonsKeepApart)
{
    Resize(GetParam());
    AddStep(Phase::Learning, Mode::Plain);
    AddStep(Phase::Retrieval, Mode::Plain);
    Start();
    Pass(2);
    std::vector<ContentDataPtr> parts = Legend();
    parts.insert(parts.end(), {screen.DrawArea(), screen.TrashButton(), screen.ContinueButton(), screen.PauseButton()});
    ExpectApart(parts);

    ExpectEndAfter(Duration - 2, "StepTimedOut 1");
    const Rect board = Place(Part("SortBoard"));
    for (const ContentDataPtr& tile : Part("NumberArea")->Contents()) {
        const Rect place = Place(tile);
        EXPECT_TRUE(board.Contains(place.Min()) && board.Contains(place.Max())) << qPrintable(place.ToString());
    }
    parts = Legend();
    parts.insert(parts.end(), {Part("SortBoard"), screen.ContinueButton()});
    ExpectApart(parts);

    // Scattered anew each time, the tiles never lie on one another, also once the screen has turned.
    for (int layout = 0; layout < 20; ++layout) {
        SCOPED_TRACE(layout);
        // Preparing the screen again scatters the tiles anew; twenty rounds make an overlap that
        // comes only now and then likely to show.
        screen.Prepare(false);
        Frames();
        ExpectApart(Part("NumberArea")->Contents());
    }
    Resize(GetParam().transposed());
    Frames();
    ExpectApart(Part("NumberArea")->Contents());
}

// Numbers that the participant cannot see make a grey "Done" that nothing explains.
TEST_P(DigitSymbolShapeTest, ANumberPutDownOnTheBoardNeverHidesAnother)
{
    Resize(GetParam());
    AddStep(Phase::Retrieval, Mode::Plain);
    Start();
    const auto expectInSight = [this](const char* drop) {
        SCOPED_TRACE(drop);
        // Measured a moment after the release, so that it counts where the tiles have come to rest
        // and not where they were dropped.
        Advance(0.4);
        ExpectApart(TilesOnTheBoard());
    };

    Carry(Tile(3), Tile(5));
    expectInSight("onto another");
    const Rect board = Place(Part("SortBoard"));
    CarryVia(Tile(4), Tile(6), {board.Min().x - 20, Tile(6).y});
    expectInSight("beside the slots, having passed over another");
    // The place is kept because tile 7 leaves it. Tile 8 is then laid there, and tile 9 pushes 7
    // out of box 1, so 7 has to find another place than the one it came from.
    const Vector2 home = Tile(7);
    CarryVia(home, home, Box(1));
    Carry(Tile(8), home);
    Carry(Tile(9), Box(1));
    expectInSight("out of its box, back to where another lies now");
}

// The size becomes part of the test's name, as in 720x1280, because GoogleTest allows no spaces or
// punctuation there.
INSTANTIATE_TEST_SUITE_P(Sizes, DigitSymbolShapeTest,
    testing::Values(QSize(720, 1280), QSize(1280, 720), QSize(360, 640)),
    [](const auto& size) { return Format("{0}x{1}", size.param.width(), size.param.height()).toStdString(); });

// A grey button that a tap leaves grey without a word looks broken.
TEST_F(DigitSymbolTest, AGreyButtonSaysWhatIsMissing)
{
    AddStep(Phase::Learning, Mode::Plain);
    AddStep(Phase::Retrieval, Mode::Plain);
    Start();
    Pass(3);
    Press(screen.ContinueButton());
    EXPECT_THAT(notifications, ElementsAre("First draw the symbol for this number"));
    DrawVee();
    Press(screen.ContinueButton());
    EXPECT_THAT(notifications, SizeIs(1)) << "a drawing is taken without a word";

    // 3 seconds of the first step are gone, so 20 more carry the run past its end and into the
    // retrieval step.
    Pass(Duration);
    ASSERT_TRUE(screen.Layout()->GetContent("SortBoard")->IsVisible());
    Press(screen.ContinueButton());
    EXPECT_THAT(notifications, ElementsAre(_, "First drag a number onto every symbol"));
    for (const int number : SymbolNumbers)
        Carry(Tile(number), Box(number));
    Press(screen.ContinueButton());
    EXPECT_THAT(notifications, SizeIs(2));
    EXPECT_THAT(ends, Contains("StepCompleted 2"));
}

// Seven symbols leave boxes 8 and 9 without a stimulus. Tiles are displaced, moved between boxes,
// dropped outside and tapped, and after each the tile must be in a box or on the board.
TEST_F(DigitSymbolTest, NoTileIsEverLost)
{
    AddStep(Phase::Retrieval, Mode::Plain, 7);
    Start();
    const auto liesOnTheBoard = [this](int number) {
        Advance(0.4);
        return TileOf(number)->IsVisible()
            && Utilities::ToScreenRect(Part("NumberArea")->Object(), true).Contains(Tile(number));
    };

    Carry(Box(1), Box(2));
    // 0 stands for a box without a number, here and in the saved answers.
    EXPECT_EQ(BoxOf(2).AssignedNumber, 0) << "an empty box carries no number";

    Carry(Tile(5), Box(2));
    Carry(Tile(3), Box(2));
    EXPECT_EQ(BoxOf(2).AssignedNumber, 3);
    EXPECT_TRUE(liesOnTheBoard(5)) << "displaced";

    Carry(Box(2), Box(4));
    EXPECT_EQ(std::tuple(BoxOf(2).AssignedNumber, BoxOf(4).AssignedNumber), std::tuple(0, 3));
    Carry(Box(4), {360, 1270});
    EXPECT_TRUE(liesOnTheBoard(3)) << "dropped beside everything";

    // Each tap lifts it above the finger, until it would leave the board or cover another.
    for (int taps = 0; taps < 12; ++taps) {
        TapNow(Tile(7));
        ASSERT_TRUE(liesOnTheBoard(7)) << "tapped";
    }
    ExpectApart(TilesOnTheBoard());

    Carry(Tile(1), Box(9));
    // The finger still holds tile 2 when the step is skipped. The offset that lifts a carried tile
    // must be gone afterwards, or later touches would land beside their aim.
    input.Press(Tile(2));
    Skip();
    EXPECT_EQ(SveldInput::LatestInstance()->InputOffset(), Vector2());
    const auto record = TakeRecord<Retrieval>();
    EXPECT_EQ(record.StepStatus(), StepStatus::Skipped);
    for (const auto& it : *record.Answers()) {
        const int box = it.ExpectedAnswer().value();
        // Only box 9 was left filled, with number 1; the others are saved with 0. Boxes 8 and 9
        // have no symbol and therefore the stimulus id -1.
        EXPECT_EQ(std::tuple(it.Answer(), it.StimulusId()), std::tuple(box == 9 ? 1 : 0, box > 7 ? -1 : 100 + box));
        EXPECT_GE(SecondsOf(it.ReactionTime()), 0);
    }
}

}
}
