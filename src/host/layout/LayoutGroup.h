#pragma once

#include "host/layout/ILayoutController.h"
#include "host/layout/ILayoutElement.h"
#include "host/layout/LayoutBehaviour.h"
#include "host/layout/LayoutUtility.h"
#include "host/layout/RectOffset.h"
#include "host/layout/TextAnchor.h"

namespace Quorvane {

/// Places the active children of its object, and asks for the room that they need.
class LayoutGroup : public LayoutBehaviour, public ILayoutElement, public ILayoutController {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Quorvane::TextAnchors::TextAnchor childAlignment READ ChildAlignment WRITE SetChildAlignment)

public:
    enum class Axis { Horizontal, Vertical };
    Q_ENUM(Axis)

    const RectOffset& Padding() const { return _padding; }
    void SetPadding(const RectOffset& padding) { Change(_padding, padding); }
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { Change(_childAlignment, alignment); }

    void CalculateLayoutInput(int axis) final;
    float MinSize(int axis) const final { return _sizes[axis].min; }
    float PreferredSize(int axis) const final { return _sizes[axis].preferred; }
    float FlexibleSize(int axis) const final { return _sizes[axis].flexible; }
    bool ControlsChildren() const final { return true; }

protected:
    using Sizes = LayoutUtility::Sizes;

    void OnRectChanged() override { MarkLayoutDirty(); }
    void OnChildrenChanged() override { MarkLayoutDirty(); }

    /// What the children need, without the padding.
    virtual Sizes MeasureChildren(int axis) = 0;

    /// The children that take part, as of the last CalculateLayoutInput.
    const std::vector<Ref<SceneObject>>& Items() const { return _items; }
    /// The room inside the padding.
    float InnerSize(int axis) const { return Object()->Size()[axis] - _padding.Total(axis); }
    /// Where aligned content of that size begins. Offsets count from the left and from the top.
    float StartOffset(int axis, float contentSize) const;
    static void Place(SceneObject* child, int axis, float offset, float size);

private:
    std::vector<Ref<SceneObject>> _items;
    std::array<Sizes, 2> _sizes;
    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
};

}
