#pragma once

#include "devtools/robot/players/Player.h"

namespace Quorvane::Veltaro {

/// Copies symbols from the legend, and remembers their numbers for the sorting. What it has not seen, it guesses.
class DigitSymbolPlayer : public Player {
public:
    /// The strokes of a symbol, in the unit square.
    using Outline = std::vector<std::vector<Vector2>>;

    bool Knows(const OpenScreen& screen) const override;
    void Play(Participant& participant, const OpenScreen& screen) override;

    static std::vector<SceneObject*> Boxes();
    /// The number that a box or a tile shows, or 0.
    static int NumberOn(const SceneObject* object);
    static Outline SymbolIn(const SceneObject& box);
    /// 0 while the board takes no drawing.
    static int AskedNumber();
    /// Empty unless the legend shows that number.
    static Outline SymbolOf(int number);

    static void Draw(Robot& robot, const Outline& symbol);
    /// Takes the tile from the board, and lets go when the tile itself is over the box.
    static void DragOnto(Robot& robot, int number, const SceneObject& box);

private:
    void Copy(Robot& robot, int number);
    void Sort(Robot& robot);

    std::map<int, Outline> _remembered;
};

}
