#pragma once

#include "host/layout/ILayoutController.h"
#include "host/layout/ILayoutElement.h"
#include "host/layout/LayoutBehaviour.h"

namespace Quorvane {

/// Keeps its object at one ratio of width to height. In a layout group it asks for the size that follows.
class AspectRatioFitter : public LayoutBehaviour, public ILayoutElement, public ILayoutController {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(float maxHeight READ MaxHeight WRITE SetMaxHeight)

public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };
    Q_ENUM(AspectMode)

    AspectMode Mode() const { return _mode; }
    void SetMode(AspectMode mode) { Change(_mode, mode); }
    float Ratio() const { return _ratio; }
    /// Held between 0.001 and 1000, so that the ratio of an empty picture does no harm.
    void SetRatio(float ratio);
    /// In pixels, the most that the width may give the height; none at 0. A picture that keeps its own ratio inside
    /// the object then lies in its middle.
    float MaxHeight() const { return _maxHeight; }
    void SetMaxHeight(float height) { Change(_maxHeight, height); }

    float MinSize(int axis) const override;
    float PreferredSize(int axis) const override { return MinSize(axis); }
    int LayoutPriority() const override { return 1; }
    void SetLayout(int axis) override;

protected:
    void OnRectChanged() override { MarkLayoutDirty(); }

private:
    void FitToParent();

    AspectMode _mode = AspectMode::None;
    float _ratio = 1;
    float _maxHeight = 0;
};

}
