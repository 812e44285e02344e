#pragma once

#include "host/text/PlainText.h"
#include "ui/framework/sizing/ConfiguredSize.h"
#include "ui/framework/text/FittingMode.h"

namespace Quorvane::SveldUi {

/// Plain text whose font size, a whole number, follows the screen. Fitting keeps within that size's bounds.
class SveldText : public PlainText, public IResolutionDependency {
    Q_OBJECT
    QML_ELEMENT
    SVELD_CONFIGURED(fontSize, _fontSize)
    Q_PROPERTY(Quorvane::SveldUi::FittingModes::FittingMode fitting READ Fitting WRITE SetFitting)

public:
    FittingMode Fitting() const { return _fitting; }
    void SetFitting(FittingMode fitting) { ChangeLook(_fitting, fitting); }
    FloatSizeModifier& FontSizer() { return _fontSize.Current(); }

    void CalculateSize();
    void OnResolutionChanged() override { CalculateSize(); }
    /// Also comes with enabling and with a new rectangle.
    void SetVerticesDirty() override;

private:
    ConfiguredFloat _fontSize{40, 0, 500};
    FittingMode _fitting = FittingMode::SizerOnly;
    bool _calculating = false;
};

}
