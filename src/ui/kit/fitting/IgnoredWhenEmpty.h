#pragma once

#include "host/layout/ILayoutElement.h"
#include "host/layout/LayoutBehaviour.h"

namespace Quorvane::Veltaro {

/// Keeps a container without contents, or a label without text, from taking up padding and spacing in its group.
class IgnoredWhenEmpty : public LayoutBehaviour, public ILayoutElement {
    Q_OBJECT
    QML_ELEMENT

public:
    bool IgnoresLayout() const override;

protected:
    /// The parent is marked: the group does not hear of a child that it ignores.
    void OnChildrenChanged() override { LayoutRebuilder::MarkForRebuild(Object()->Parent()); }
};

}
