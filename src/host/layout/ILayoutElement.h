#pragma once

namespace Quorvane {

/// A component that tells layout groups and fitters how large its object wants to be.
///
/// Axis 0 is the width and axis 1 the height. A negative size means "no opinion". Heights are asked for after the
/// object has its final width. Call LayoutRebuilder::MarkForRebuild whenever an answer changes.
class ILayoutElement {
public:
    /// Comes before the sizes of that axis are read, for children before their parents.
    virtual void CalculateLayoutInput(int /*axis*/) { }

    virtual float MinSize(int /*axis*/) const { return -1; }
    virtual float PreferredSize(int /*axis*/) const { return -1; }
    /// The object's share of the room that is left over.
    virtual float FlexibleSize(int /*axis*/) const { return -1; }

    /// Among the elements of one object the highest priority wins, and then the largest size.
    virtual int LayoutPriority() const { return 0; }
    /// Whether the parent's layout group is to leave the object alone.
    virtual bool IgnoresLayout() const { return false; }

protected:
    ~ILayoutElement() = default;
};

}
