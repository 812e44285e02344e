/*
 * Draws and drags through the demo assignment in a known way, then compares each upload with what
 * was done. PlayTo stops at the first step that counts and starts the time in prompt; Copy and the
 * drags measure against it, and Upload reads the answer lines that the server took, in their
 * order. The learning has to come first, since the legend read there tells which symbol belongs to
 * which number in the retrieval.
 */
#include "devtools/robot/driver/Reach.h"
#include "devtools/robot/players/DigitSymbolPlayer.h"
#include "exercise/model/ExerciseDefinition.h"
#include "exercise/model/events/StepArgs.h"
#include "exercise/model/paradigms/DigitSymbolStep.h"
#include "foundation/events/EventManager.h"
#include "support/journey/Journey.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Quorvane::Veltaro {
namespace {

using Api::Enums::Phase;
using Hand = DigitSymbolPlayer;

/// Known strokes and drags in the demo assignment, and what the server gets for them.
class DigitSymbolJourney : public Journey {
protected:
    DigitSymbolJourney()
    {
        account = "digit-symbol";
        RememberLogin();
        Launch();
    }

    /// Plays through explanations and practice, until the step that counts has just come on screen.
    void PlayTo(Phase phase)
    {
        // A training step of the same phase is passed over, and boxes must be there, so that the
        // time does not start before there is something to see.
        participant->PlayUntil(ToText(phase), [phase] {
            const auto step = ExerciseDefinition::CurrentStepAs<DigitSymbolStep>();
            return step && !step->IsTraining() && step->ApiModel()->Phase() == phase && !Hand::Boxes().empty();
        });
        prompt = Clock::Now();
    }

    struct Deed {
        int number;
        double seconds;
    };

    /// Draws what the legend shows for the number `offset` places further on, and confirms it.
    Deed Copy(int offset, bool erasesOnce = false)
    {
        // Read before the tap on the button, which brings the next number.
        const int number = Hand::AskedNumber();
        robot->LetTimePass(1.5);
        // A stroke that is wiped out again: the server should then hear of a correction.
        if (erasesOnce) {
            Hand::Draw(*robot, {{{0, 0}, {1, 1}}});
            robot->Tap(Target::Part("Trash"));
        }
        // Counts round from 9 to 1: for number 9 and offset 1, (9 - 1 + 1) % 9 + 1 = 1. Offset 0
        // gives the right symbol.
        Hand::Draw(*robot, Hand::SymbolOf((number - 1 + offset) % 9 + 1));
        const Deed deed{number, SecondsSincePrompt()};
        // The next number's time starts here, so that no deed includes the one before it.
        prompt = Clock::Now();
        robot->Tap("btn_continue");
        return deed;
    }

    double SecondsSincePrompt() const { return Clock::ToSeconds(Clock::Now() - prompt); }

    void Look(const QString& name, double afterSeconds)
    {
        robot->LetTimePass(afterSeconds);
        robot->Eyes().SavePicture(name);
    }

    QJsonArray Upload(int index, const QString& phase, const QString& status = "Answered")
    {
        // The index counts the uploads of the whole test: the learning is 0, the retrieval 1.
        robot->WaitUntil("an upload", [&] { return server.AnswerLines().size() > index; });
        const QJsonDocument line = QJsonDocument::fromJson(server.AnswerLines().at(index));
        EXPECT_EQ(line["path"].toString(), "/api/v1/answers/paradigms/digit-symbol/" + phase);
        EXPECT_EQ(line["body"]["stepStatus"].toString(), status);
        return line["body"]["answers"].toArray();
    }

    static double ReactionOf(const QJsonValue& answer)
    {
        return TimeSpan::TryParse(answer["reactionTime"].toString()).value().TotalSeconds();
    }

    Clock::Instant prompt;
};

TEST_F(DigitSymbolJourney, DrawingsAndSortedNumbersReachTheServer)
{
    participant->PlayUntil("the practice", Hand::AskedNumber);
    // Aims at the place on the screen, since the button is still grey.
    robot->TapPoint(Reach::PointOf(robot->WaitFor("btn_continue")));
    EXPECT_TRUE(Robot::Sees("digit_symbol_learning_incomplete")) << "a grey button says why";
    Look("nothing-drawn", 0.5);
    Copy(1);
    EXPECT_TRUE(Robot::Sees(Target::Part("TrainingOverlay")));
    Look("correction", 1);

    PlayTo(Phase::Learning);
    std::map<int, Hand::Outline> legend;
    for (const SceneObject* box : Hand::Boxes())
        legend[Hand::NumberOn(box)] = Hand::SymbolIn(*box);
    // Braces are evaluated from left to right, so the order is a right copy, a wrong one, and a
    // right one after erasing.
    const Deed deeds[] = {Copy(0), Copy(1), Copy(0, true)};
    Look("board", 1.5);

    const QJsonArray drawings = Upload(0, "learning");
    ASSERT_EQ(drawings.size(), 3);
    std::map<int, int> stimulusIds;
    for (int i = 0; i < 3; ++i) {
        const QJsonValue drawing = drawings[i];
        EXPECT_EQ(drawing["number"].toInt(), deeds[i].number);
        EXPECT_EQ(drawing["similarity"].toDouble() >= 0.8, i != 1);
        EXPECT_EQ(drawing["isCorrected"].toBool(), i == 2);
        // One frame and 2 ms are allowed between the robot's measure and the app's.
        EXPECT_NEAR(ReactionOf(drawing), deeds[i].seconds, Pacer::FrameSeconds + 0.002);
        stimulusIds[deeds[i].number] = drawing["stimulusId"].toInt();
    }

    // 1 and 2 change places.
    const auto given = [](int number) { return number > 2 ? number : 3 - number; };
    PlayTo(Phase::Retrieval);
    Look("tiles", 0.5);
    robot->TapPoint(Reach::PointOf(robot->WaitFor("btn_done")));
    EXPECT_TRUE(Robot::Sees("digit_symbol_retrieval_incomplete")) << "a grey button says why";
    Look("not-done", 0.5);
    std::map<int, double> dropTimes;
    for (const auto& [number, symbol] : legend) {
        const auto boxes = Hand::Boxes();
        const auto box = std::ranges::find(boxes, symbol, [](const SceneObject* it) { return Hand::SymbolIn(*it); });
        ASSERT_NE(box, boxes.end());
        Hand::DragOnto(*robot, given(number), **box);
        // The drop is taken to be one frame before the drag returns.
        dropTimes[number] = SecondsSincePrompt() - Pacer::FrameSeconds;
    }
    robot->Tap("btn_done");
    Look("sorted", 0.5);
    EXPECT_TRUE(Robot::Sees("notify_wrong"));

    const QJsonArray sorted = Upload(1, "retrieval");
    ASSERT_EQ(sorted.size(), 9);
    for (const QJsonValue box : sorted) {
        const int number = box["expectedAnswer"].toInt();
        EXPECT_EQ(box["answer"].toInt(), given(number));
        EXPECT_NEAR(ReactionOf(box), dropTimes.at(number), Pacer::FrameSeconds + 0.002);
        // Adds an id only for a number that was not drawn in the learning; for the drawn ones the
        // earlier id stays and is compared.
        stimulusIds.try_emplace(number, box["stimulusId"].toInt());
        EXPECT_EQ(box["stimulusId"].toInt(), stimulusIds[number]) << "another symbol than in the learning";
    }
    participant->PlayToTheEnd();
}

TEST_F(DigitSymbolJourney, TheServerTakesATimeOutAndASkip)
{
    PlayTo(Phase::Learning);
    // Nobody draws here: the upload comes once the step's own time is over.
    EXPECT_TRUE(Upload(0, "learning", "TimedOut").empty());

    PlayTo(Phase::Retrieval);
    Broadcast(this, ExerciseEvents::StepSkipped, StepArgs(ExerciseDefinition::Current()->CurrentStep()));
    const QJsonArray boxes = Upload(1, "retrieval", "Skipped");
    // Nothing was placed, so each of the nine boxes reports 0.
    EXPECT_EQ(std::count_if(boxes.begin(), boxes.end(), [](const QJsonValue& box) { return box["answer"] == 0; }), 9);
}

}
}
