#pragma once

#include "exercise/shapematching/geometry/Box.h"

#include <vector>

namespace Quorvane::ShapeMatching {

/// Finds the boxes that touch an area without looking at all of them. A scribble has thousands of segments and
/// pieces, and is scored while its step's time runs.
class BoxIndex {
public:
    explicit BoxIndex(std::vector<Box> boxes);

    /// The positions, from `first` on and ascending, of the boxes that touch `area` or miss it by a rounding error.
    std::vector<int> Touching(const Box& area, int first = 0) const;

private:
    int Cell(float offset) const;
    void ForEachCell(const Box& area, auto&& visit) const;

    std::vector<Box> _boxes;
    Vector2 _origin;
    float _extent = 0;
    int _side = 1;
    std::vector<std::vector<int>> _cells;
};

}
