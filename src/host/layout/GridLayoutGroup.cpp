/*
 * Lays the items out in equal cells, each placed by its index alone. Capacity settles how many
 * cells a line holds, both for measuring and for placing. With a flexible constraint the rows
 * follow from the current width, so axis 0 must be laid out before axis 1 is measured.
 */
#include "host/layout/GridLayoutGroup.h"

#include "host/values/Mathf.h"

namespace Quorvane {

void GridLayoutGroup::SetLayout(int axis)
{
    const int count = static_cast<int>(Items().size());
    const int perLine = Capacity(static_cast<int>(_startAxis));
    const bool isAlongLines = axis == static_cast<int>(_startAxis);
    const int cells = isAlongLines ? std::min(perLine, count) : LinesFor(perLine);
    // Bit 0 of the corner means right and bit 1 means lower, so each axis picks its own bit.
    const bool isReversed = (static_cast<int>(_startCorner) >> axis) & 1;
    const float start = StartOffset(axis, Extent(axis, cells));

    for (int index = 0; index < count; ++index) {
        const int cell = isAlongLines ? index % perLine : index / perLine;
        const auto steps = static_cast<float>(isReversed ? cells - 1 - cell : cell);
        Place(Items()[index], axis, start + steps * (_cellSize + _spacing)[axis], _cellSize[axis]);
    }
}

LayoutGroup::Sizes GridLayoutGroup::MeasureChildren(int axis)
{
    if (_constraint == GridConstraint::Flexible && axis == 0) {
        // Prefers a square: 10 items ask for 4 columns.
        const int square = static_cast<int>(std::ceil(std::sqrt(Items().size())));
        return {Extent(axis, 1), Extent(axis, std::max(square, 1))};
    }
    const float size = Extent(axis, _constraint == GridConstraint::Flexible ? LinesFor(Capacity(0)) : Capacity(axis));
    return {size, size};
}

int GridLayoutGroup::Capacity(int axis) const
{
    if (_constraint != GridConstraint::Flexible) {
        const int fixedAxis = _constraint == GridConstraint::FixedColumnCount ? 0 : 1;
        return axis == fixedAxis ? _constraintCount : std::max(LinesFor(_constraintCount), 1);
    }
    constexpr float roundingSlack = 0.001f;
    const float step = (_cellSize + _spacing)[axis];
    const auto all = static_cast<float>(std::max<size_t>(Items().size(), 1));
    // The last cell needs no gap after it, hence the added spacing: a width of 320 with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3 columns. The slack keeps rounding from making that 2.
    return static_cast<int>(
        step > 0 ? Mathf::Clamp((InnerSize(axis) + _spacing[axis] + roundingSlack) / step, 1, all) : all);
}

float GridLayoutGroup::Extent(int axis, int cells) const
{
    return cells > 0 ? static_cast<float>(cells) * (_cellSize + _spacing)[axis] - _spacing[axis] : 0;
}

}
