/*
 * Plays the digit symbol exercise by looking at what is on screen at each call. While a number is
 * asked, Copy stores the whole legend in _remembered and draws the symbol that belongs to the
 * number. Once there are tiles, Sort uses that memory to drag one tile per call onto the box with
 * its symbol. With neither, it tries the continue button. The same player must see both phases, or
 * the sorting has nothing to go by.
 */
#include "devtools/robot/players/DigitSymbolPlayer.h"

#include "devtools/robot/Participant.h"
#include "devtools/robot/driver/Reach.h"
#include "host/input/EventSystem.h"
#include "ui/framework/graphics/UiLineRenderer.h"
#include "ui/kit/base/Globals.h"

namespace Quorvane::Veltaro {
namespace {

constexpr auto& Parts = Globals::Layouts::DigitsSymbol.Content;

/// Long enough for the number to land.
constexpr double LookingSeconds = 1.3;
// Used both for each line of a drawing and for the drag of a tile.
constexpr int StepsPerSegment = 8;

std::vector<SceneObject*> Tiles()
{
    return Target::Content(Globals::Contents::DigitSymbolDragNumber).FindAll();
}

bool IsUncovered(const SceneObject* object, Vector2 share = {0.5f, 0.5f})
{
    // Casts a ray at a point of the object and accepts a hit on the object or on anything below
    // it. A null object, or a ray that hits nothing, gives false.
    return object && LiesIn(EventSystem::Raycast(Reach::PointOf(*object, share)), object);
}

const SceneObject* Board()
{
    const SceneObject* board = Target::Part(Parts.DrawArea).Find();
    // A covered board counts as absent, which makes AskedNumber 0 and stops Draw.
    return IsUncovered(board) ? board : nullptr;
}

}

bool DigitSymbolPlayer::Knows(const OpenScreen& screen) const
{
    return screen.templateId == Globals::Layouts::DigitsSymbol.Id;
}

void DigitSymbolPlayer::Play(Participant& participant, const OpenScreen&)
{
    Robot& robot = participant.Hands();
    if (const int number = AskedNumber())
        Copy(robot, number);
    else if (!Tiles().empty())
        Sort(robot);
    else
        robot.TryTap(Target::Part(Parts.ContinueButton));
}

void DigitSymbolPlayer::Copy(Robot& robot, int number)
{
    // Read before the drawing starts, and for all boxes, not only the one asked for: each copy
    // refreshes what Sort will need.
    for (const SceneObject* box : Boxes())
        _remembered[NumberOn(box)] = SymbolIn(*box);
    robot.LetTimePass(LookingSeconds);
    Draw(robot, SymbolOf(number));
    // The time may have run out meanwhile, and the next screen has a button of that name too.
    if (AskedNumber() == number)
        robot.TryTap(Target::Part(Parts.ContinueButton));
}

void DigitSymbolPlayer::Sort(Robot& robot)
{
    const std::vector<SceneObject*> tiles = Tiles();
    const auto tile = std::ranges::find_if(tiles, [](const SceneObject* each) { return IsUncovered(each); });
    // Every tile is covered for now. The next call looks again.
    if (tile == tiles.end())
        return;
    const int number = NumberOn(*tile);

    std::vector<SceneObject*> free = Boxes();
    // NumberOn serves as the condition: any number but 0 counts as true, so the boxes that already
    // have one drop out.
    std::erase_if(free, NumberOn);
    // A number that was never seen gets an empty outline here, which equals no box with strokes,
    // so the tile goes to the first free box as a guess. At least one box must be free, since
    // at(0) throws on an empty list.
    const auto known = std::ranges::find_if(free, [&](auto box) { return SymbolIn(*box) == _remembered[number]; });
    DragOnto(robot, number, *(known == free.end() ? free.at(0) : *known));
}

std::vector<SceneObject*> DigitSymbolPlayer::Boxes()
{
    return Target::Content(Globals::Contents::DigitSymbolBox).FindAll();
}

int DigitSymbolPlayer::NumberOn(const SceneObject* object)
{
    // The texts are joined first, so "1" and "2" read as 12. Anything that is no number gives 0.
    return object ? OpenScreen::TextsOf(*object).join(QString()).toInt() : 0;
}

DigitSymbolPlayer::Outline DigitSymbolPlayer::SymbolIn(const SceneObject& box)
{
    Outline outline;
    for (const UiLineRenderer* line : box.GetComponentsInChildren<UiLineRenderer>()) {
        // Draw takes the first corner of each stroke, so a stroke without points must not get into
        // the outline.
        if (line->Points.empty())
            continue;
        outline.push_back(line->Points);
        // A closed line does not repeat its start. Corners A, B, C become A, B, C, A, so that the
        // finger also draws the last side.
        if (line->IsClosed)
            outline.back().push_back(line->Points.front());
    }
    return outline;
}

int DigitSymbolPlayer::AskedNumber()
{
    return Board() ? NumberOn(Target::Part(Parts.CurrentNumber).Find()) : 0;
}

DigitSymbolPlayer::Outline DigitSymbolPlayer::SymbolOf(int number)
{
    const std::vector<SceneObject*> boxes = Boxes();
    const auto box = std::ranges::find(boxes, number, NumberOn);
    return box == boxes.end() ? Outline() : SymbolIn(**box);
}

void DigitSymbolPlayer::Draw(Robot& robot, const Outline& symbol)
{
    for (const std::vector<Vector2>& corners : symbol) {
        // Looked up again for each stroke, because the board may close or be covered between two
        // of them.
        const SceneObject* board = Board();
        if (!board)
            return;
        // The unit square is scaled to 80% of the shorter side and centred on the board's point. A
        // board of 500 by 300 gives a side of 240, so the origin lies 120 before that point on
        // both axes.
        const float side = 0.8f * std::min(board->Size().x, board->Size().y);
        const Vector2 origin = Reach::PointOf(*board) - Vector2(side, side) / 2;
        std::vector<Vector2> points{origin + corners.front() * side};
        for (size_t i = 1; i < corners.size(); ++i) {
            // Starts at 1 because the previous corner is already in the list: three corners make 1
            // + 2 * 8 = 17 points. The factor 1.0f keeps the division from being one of integers.
            for (int step = 1; step <= StepsPerSegment; ++step)
                points.push_back(
                    origin + Mathf::Lerp(corners[i - 1], corners[i], 1.0f * step / StepsPerSegment) * side);
        }
        robot.Stroke(points);
    }
}

void DigitSymbolPlayer::DragOnto(Robot& robot, int number, const SceneObject& box)
{
    const std::vector<SceneObject*> tiles = Tiles();
    const auto tile = std::ranges::find(tiles, number, NumberOn);
    // GiveUp must not return, since the tile is dereferenced below.
    if (tile == tiles.end())
        Robot::GiveUp(Format("The tile {0} is not on the board", number));

    InputSender& finger = robot.Input();
    const Vector2 from = Reach::PointOf(**tile);
    finger.Press(from);
    // The tile has hopped above the finger.
    const Vector2 to = Reach::PointOf(box) - (Reach::PointOf(**tile) - from);
    for (int step = 1; step <= StepsPerSegment; ++step) {
        finger.Move(Mathf::Lerp(from, to, 1.0f * step / StepsPerSegment));
        robot.Frame();
    }
    finger.Release(to);
    robot.Frame();
}

}
