#pragma once

#include "host/layout/ILayoutController.h"
#include "host/layout/ILayoutElement.h"
#include "host/layout/LayoutBehaviour.h"

namespace Quorvane::Veltaro {

class GapHeight;

/// Lets a scroll view ask its group for the height of its content. If it gets less, the gaps in the content give way,
/// all by the same share, so that a text is not cut at the view's edge where they leave room for it; only where the
/// content does not fit even without them does the view scroll, and then they keep their height.
class ScrollContentHeight : public LayoutBehaviour, public ILayoutElement, public ILayoutController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quorvane::SceneObject* content MEMBER _content)

public:
    /// As with whole gaps, so that the view gets the same room whatever they give.
    float PreferredSize(int axis) const override;
    /// Once the view has its height.
    void SetLayout(int axis) override;

protected:
    void OnCreate() override;

private:
    /// Those of this view's content, not of a view within it.
    std::vector<GapHeight*> Gaps() const;

    SceneObject* _content = nullptr;
};

}
