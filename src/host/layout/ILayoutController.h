#pragma once

namespace Quorvane {

/// A component that places rectangles during a layout pass: first along axis 0, then along axis 1, parents first.
class ILayoutController {
public:
    virtual void SetLayout(int axis) = 0;
    /// True for groups, whose children are laid out with them. False for those that size their own object.
    virtual bool ControlsChildren() const { return false; }

protected:
    ~ILayoutController() = default;
};

}
