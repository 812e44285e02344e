#pragma once

#include "host/layout/LayoutGroup.h"

namespace Quorvane {

/// A row or a column. Every child gets its minimum size, then its preferred size as far as the room goes, and
/// then its flexible share of the rest.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool childControlWidth READ ChildControlWidth WRITE SetChildControlWidth)
    Q_PROPERTY(bool childControlHeight READ ChildControlHeight WRITE SetChildControlHeight)
    Q_PROPERTY(bool childForceExpandWidth READ ChildForceExpandWidth WRITE SetChildForceExpandWidth)
    Q_PROPERTY(bool childForceExpandHeight READ ChildForceExpandHeight WRITE SetChildForceExpandHeight)

public:
    explicit HorizontalOrVerticalLayoutGroup(Axis orientation)
        : _orientation(orientation)
    {
    }

    Axis Orientation() const { return _orientation; }
    bool IsVertical() const { return _orientation == Axis::Vertical; }
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { Change(_spacing, spacing); }

    /// When off, the children keep their own size delta and are only moved.
    bool ChildControlWidth() const { return _controlsSize[0]; }
    void SetChildControlWidth(bool controls) { Change(_controlsSize[0], controls); }
    bool ChildControlHeight() const { return _controlsSize[1]; }
    void SetChildControlHeight(bool controls) { Change(_controlsSize[1], controls); }

    /// When on, every child counts as flexible.
    bool ChildForceExpandWidth() const { return _forcesExpand[0]; }
    void SetChildForceExpandWidth(bool expands) { Change(_forcesExpand[0], expands); }
    bool ChildForceExpandHeight() const { return _forcesExpand[1]; }
    void SetChildForceExpandHeight(bool expands) { Change(_forcesExpand[1], expands); }

    void SetLayout(int axis) override;

protected:
    void SetOrientation(Axis orientation) { Change(_orientation, orientation); }

private:
    Sizes MeasureChildren(int axis) override;
    Sizes MeasureChild(const SceneObject* child, int axis) const;
    void PlaceAlong(int axis);
    void PlaceAcross(int axis);
    void PlaceInSlot(size_t index, int axis, float offset, float slot);

    std::vector<Sizes> _childSizes;
    Axis _orientation;
    float _spacing = 0;
    std::array<bool, 2> _controlsSize{true, true};
    std::array<bool, 2> _forcesExpand{true, false};
};

}
