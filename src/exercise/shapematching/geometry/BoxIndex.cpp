#include "exercise/shapematching/geometry/BoxIndex.h"

#include <ranges>

namespace Quorvane::ShapeMatching {
namespace {

constexpr int MaxCellsPerSide = 48;
/// As a share of the whole extent: far above any rounding error, far below a stroke's width.
constexpr float Tolerance = 1e-4f;

}

int BoxIndex::Cell(float offset) const
{
    const float cell = offset / _extent * _side;
    return cell >= _side ? _side - 1 : cell > 0 ? static_cast<int>(cell) : 0;
}

void BoxIndex::ForEachCell(const Box& area, auto&& visit) const
{
    const Vector2 min = area.min - _origin;
    const Vector2 max = area.max - _origin;
    const int left = Cell(min.x), right = Cell(max.x), top = Cell(max.y);
    for (int row = Cell(min.y); row <= top; ++row) {
        for (int column = left; column <= right; ++column)
            visit(row * _side + column);
    }
}

BoxIndex::BoxIndex(std::vector<Box> boxes)
    : _boxes(std::move(boxes))
    , _side(std::clamp(static_cast<int>(std::sqrt(_boxes.size()) / 2), 1, MaxCellsPerSide))
    , _cells(_side * _side)
{
    Box whole;
    for (const Box& box : _boxes)
        whole.Add(box.min).Add(box.max);
    const Rect bounds = whole.ToRect();
    _origin = bounds.position;
    _extent = std::max(bounds.size.x, bounds.size.y);

    for (int index = 0; index < std::ssize(_boxes); ++index)
        ForEachCell(_boxes[index], [&](int cell) { _cells[cell].push_back(index); });
}

std::vector<int> BoxIndex::Touching(const Box& area, int first) const
{
    const Box reach = area.Grown(_extent * Tolerance);
    std::vector<int> found;
    ForEachCell(reach, [&](int cell) {
        for (const int index :
            std::ranges::subrange(std::ranges::lower_bound(_cells[cell], first), _cells[cell].end())) {
            if (_boxes[index].Overlaps(reach))
                found.push_back(index);
        }
    });
    std::ranges::sort(found);
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

}
