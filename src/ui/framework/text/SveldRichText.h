/*
 * Feeds configured sizes into the base rich text through a single calculation. Enabling, a new
 * rectangle, a new resolution and a changed fitting all end in CalculateSize, which reads the
 * modifiers afresh and replaces the font size or range and the margin.
 */
#pragma once

#include "host/text/RichText.h"
#include "ui/framework/sizing/ConfiguredSize.h"
#include "ui/framework/text/FittingMode.h"

namespace Quorvane::SveldUi {

/// Rich text whose font sizes and margin follow the screen.
///
///     SveldRichText { text: "Next"; fontSize: 58; fontWeight: 600; alignment: TextAnchor.MiddleCenter }
///     SveldRichText { fontSize: 58; minFontSize: 40; fitting: FittingMode.StayInBounds; margin: 20 }
class SveldRichText : public RichText, public IResolutionDependency {
    Q_OBJECT
    QML_ELEMENT
    SVELD_CONFIGURED(fontSize, _fontSize)
    SVELD_CONFIGURED(minFontSize, _minFontSize)
    SVELD_CONFIGURED(maxFontSize, _maxFontSize)
    SVELD_CONFIGURED(margin, _margin)
    Q_PROPERTY(Quorvane::SveldUi::FittingModes::FittingMode fitting READ Fitting WRITE SetFitting)

public:
    FittingMode Fitting() const { return _fitting; }
    void SetFitting(FittingMode fitting);
    /// For an input field that sets the font size itself.
    bool IgnoreFontSizerOptions() const { return _ignoreFontSizerOptions; }
    // Stores the flag without recalculating, so auto-sizing is switched off only by the next
    // CalculateSize.
    void SetIgnoreFontSizerOptions(bool ignore) { _ignoreFontSizerOptions = ignore; }

    FloatSizeModifier& FontSizer() { return _fontSize.Current(); }
    FloatSizeModifier& MinFontSizer() { return _minFontSize.Current(); }
    FloatSizeModifier& MaxFontSizer() { return _maxFontSize.Current(); }
    MarginSizeModifier& MarginSizer() { return _margin.Current(); }

    void CalculateSize();
    void OnResolutionChanged() override { CalculateSize(); }

protected:
    void OnEnable() override;
    void OnRectChanged() override;

private:
    ConfiguredFloat _fontSize{36, 10, 500};
    // Lower end of the auto-size range; SizerOnly does not read it.
    ConfiguredFloat _minFontSize{10, 10, 500};
    // CalculateSize reads this for BestFit alone, in place of the font size as the upper end of
    // the range.
    ConfiguredFloat _maxFontSize{500, 500, 500};
    // Applied in each mode, even when the font size is left to an input field.
    ConfiguredMargin _margin{{}, {}, {1000, 1000, 1000, 1000}};
    FittingMode _fitting = FittingMode::SizerOnly;
    bool _ignoreFontSizerOptions = false;
};

}
