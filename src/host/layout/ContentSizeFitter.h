#pragma once

#include "host/layout/ILayoutController.h"
#include "host/layout/LayoutBehaviour.h"

namespace Quorvane {

/// Gives its object the size that the object asks for. The object grows about its pivot.
class ContentSizeFitter : public LayoutBehaviour, public ILayoutController {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    Q_ENUM(FitMode)

    FitMode Fit(int axis) const { return _fit[axis]; }
    void SetFit(int axis, FitMode mode) { Change(_fit[axis], mode); }

    void SetLayout(int axis) override;

protected:
    void OnRectChanged() override { MarkLayoutDirty(); }

    /// Asked only for an axis that is fitted.
    virtual float FittedSize(int axis) { return SizeOf(Object(), axis); }
    /// The minimum or the preferred size, as the axis's mode says.
    float SizeOf(const SceneObject* object, int axis) const;

private:
    std::array<FitMode, 2> _fit{};
};

}
