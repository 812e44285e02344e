#pragma once

#include "host/layout/ILayoutElement.h"
#include "host/layout/LayoutBehaviour.h"

namespace Quorvane::Veltaro {

/// Lets a scroll view ask its group for the height of its content. If it gets less, it scrolls.
class ScrollContentHeight : public LayoutBehaviour, public ILayoutElement {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quorvane::SceneObject* content MEMBER _content)

public:
    float PreferredSize(int axis) const override { return axis == 1 && _content ? _content->Size().y : -1; }

protected:
    void OnCreate() override
    {
        if (_content)
            connect(_content, &QQuickItem::heightChanged, this, &LayoutBehaviour::MarkLayoutDirty);
    }

private:
    SceneObject* _content = nullptr;
};

}
