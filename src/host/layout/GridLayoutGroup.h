#pragma once

#include "host/layout/LayoutGroup.h"

namespace Quorvane {

/// Places the children in cells of one size.
class GridLayoutGroup : public LayoutGroup {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(GridConstraint constraint READ Constraint WRITE SetConstraint)
    Q_PROPERTY(int constraintCount READ ConstraintCount WRITE SetConstraintCount)
    Q_PROPERTY(Quorvane::LayoutGroup::Axis startAxis READ StartAxis WRITE SetStartAxis)
    Q_PROPERTY(Corner startCorner READ StartCorner WRITE SetStartCorner)

public:
    enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
    Q_ENUM(GridConstraint)
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    Q_ENUM(Corner)

    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) { Change(_cellSize, size); }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) { Change(_spacing, spacing); }

    GridConstraint Constraint() const { return _constraint; }
    void SetConstraint(GridConstraint constraint) { Change(_constraint, constraint); }
    /// At least 1.
    int ConstraintCount() const { return _constraintCount; }
    void SetConstraintCount(int count) { Change(_constraintCount, std::max(count, 1)); }

    /// Horizontal fills row by row, vertical column by column.
    Axis StartAxis() const { return _startAxis; }
    void SetStartAxis(Axis axis) { Change(_startAxis, axis); }
    Corner StartCorner() const { return _startCorner; }
    void SetStartCorner(Corner corner) { Change(_startCorner, corner); }

    void SetLayout(int axis) override;

private:
    Sizes MeasureChildren(int axis) override;
    /// How many columns (axis 0) or rows (axis 1) there is room for, or the constraint asks for.
    int Capacity(int axis) const;
    /// How many lines all children need when each line holds that many.
    int LinesFor(int perLine) const { return (static_cast<int>(Items().size()) + perLine - 1) / perLine; }
    float Extent(int axis, int cells) const;

    Vector2 _cellSize{100, 100};
    Vector2 _spacing;
    GridConstraint _constraint = GridConstraint::Flexible;
    int _constraintCount = 2;
    Axis _startAxis = Axis::Horizontal;
    Corner _startCorner = Corner::UpperLeft;
};

}
