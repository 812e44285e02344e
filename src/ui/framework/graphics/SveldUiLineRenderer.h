/*
 * Calculates the thickness on enabling and on each change of resolution, and stores it in the base
 * class's LineThickness, from which the quads are built. A value written there directly is
 * replaced at the next calculation.
 */
#pragma once

#include "ui/framework/graphics/UiLineRenderer.h"
#include "ui/framework/sizing/ConfiguredSize.h"

namespace Quorvane::SveldUi {

/// A line whose thickness follows the screen.
class SveldUiLineRenderer : public UiLineRenderer, public IResolutionDependency {
    Q_OBJECT
    QML_ELEMENT
    SVELD_CONFIGURED(lineThickness, _lineThickness)

public:
    FloatSizeModifier& LineThicknessSizer() { return _lineThickness.Current(); }
    void CalculateSize() { ChangeLook(LineThickness, _lineThickness.Calculate(this)); }
    void OnResolutionChanged() override { CalculateSize(); }

protected:
    void OnEnable() override
    {
        UiLineRenderer::OnEnable();
        CalculateSize();
    }

private:
    ConfiguredFloat _lineThickness{0, 0, 300};
};

}
