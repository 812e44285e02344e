/*
 * Answers layout queries straight from its fields, one value for each axis. The setters go through
 * Change, so setting the same value again causes no rebuild.
 */
#pragma once

#include "host/layout/ILayoutElement.h"
#include "host/layout/LayoutBehaviour.h"

namespace Quorvane {

/// Fixed answers that outrank what the object's text, image or group asks for. -1 leaves a size to those.
class LayoutElement : public LayoutBehaviour, public ILayoutElement {
    Q_OBJECT
    QML_ANONYMOUS

public:
    float MinSize(int axis) const override { return _min[axis]; }
    void SetMinSize(int axis, float size) { Change(_min[axis], size); }
    float PreferredSize(int axis) const override { return _preferred[axis]; }
    void SetPreferredSize(int axis, float size) { Change(_preferred[axis], size); }
    float FlexibleSize(int axis) const override { return _flexible[axis]; }
    void SetFlexibleSize(int axis, float share) { Change(_flexible[axis], share); }

    // Above the 1 of AspectRatioFitter and the default 0 that layout groups keep.
    int LayoutPriority() const override { return 2; }
    bool IgnoresLayout() const override { return _ignoreLayout; }
    void SetIgnoresLayout(bool ignores) { Change(_ignoreLayout, ignores); }

private:
    Vector2 _min{-1, -1};
    Vector2 _preferred{-1, -1};
    Vector2 _flexible{-1, -1};
    // When on, the parent's group leaves the object out of its items, so it gets neither a place
    // nor room there.
    bool _ignoreLayout = false;
};

}
