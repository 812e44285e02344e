#pragma once

#include "ui/framework/layout/SveldLayoutElement.h"

namespace Quorvane::Veltaro {

/// The height of an empty content, which code sets through "Height". Where the window is wider than high, a gap keeps
/// at most `landscapeMost`: height is scarce there, and a page's big gaps would push its text under its buttons.
///
/// In a scroll view it also gives way, by the share that the view asks of it, so that a content that fits without
/// its gaps shows whole rather than cut at the view's edge. A picture that may be drawn smaller takes one too, and then
/// gives way with the gaps: the finish page's does. Below its `leastShare` it gives way whole, rather than shrink to a
/// dot, and leaves the others more.
class GapHeight : public LayoutBehaviour, public ILayoutElement, public IResolutionDependency {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float landscapeMost MEMBER _landscapeMost)
    Q_PROPERTY(float leastShare MEMBER _leastShare)

public:
    /// In units of the screen configuration, as every authored size.
    Q_INVOKABLE void SetHeight(float height);
    void OnResolutionChanged() override { Apply(); }

    /// In pixels, before and after it gives way.
    float FullHeight() const;
    float Height() const { return FullHeight() * _share; }
    /// 1 is the whole gap, 0 none of it.
    void SetShare(float share) { Change(_share, share); }
    float LeastShare() const { return _leastShare; }

    float PreferredSize(int axis) const override { return axis == 1 ? Height() : -1; }
    /// Above the template's own layout element, whose height is the whole gap.
    int LayoutPriority() const override { return 3; }

protected:
    void OnEnable() override;

private:
    void Apply();

    std::optional<float> _height;
    float _landscapeMost = 60;
    float _share = 1;
    float _leastShare = 0;
};

}
