#pragma once

#include "host/layout/ILayoutController.h"
#include "host/scene/SceneObject.h"
#include "ui/framework/sizing/ConfiguredSize.h"

namespace Quorvane::SveldUi {

/// Base of the components that keep a screen-dependent size written into their object.
class ResolutionSizer : public Component, public IResolutionDependency, public ILayoutController {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void UpdateSize()
    {
        if (IsActiveAndEnabled())
            ApplySize();
    }

    void SetDirty() { UpdateSize(); }
    void OnResolutionChanged() override { UpdateSize(); }
    void SetLayout(int) override { UpdateSize(); }

protected:
    /// Computes the size for the present screen, and writes it.
    virtual void ApplySize() = 0;

    void OnEnable() override { UpdateSize(); }
    void OnRectChanged() override { UpdateSize(); }
};

}
