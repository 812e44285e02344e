/*
 * Picks one of three ways to size the text: leave the font size alone, set one calculated size, or
 * give the base text a range to fit within.
 */
#include "ui/framework/text/SveldRichText.h"

namespace Quorvane::SveldUi {

void SveldRichText::SetFitting(FittingMode fitting)
{
    // While inactive the new mode is only stored, and OnEnable applies it.
    if (std::exchange(_fitting, fitting) != fitting && IsActiveAndEnabled())
        CalculateSize();
}

void SveldRichText::CalculateSize()
{
    if (_ignoreFontSizerOptions) {
        SetAutoSize(std::nullopt);
    } else if (_fitting == FittingMode::SizerOnly) {
        SetAutoSize(std::nullopt);
        SetFontSize(_fontSize.Calculate(this));
    } else {
        // StayInBounds never grows past the authored size; BestFit may go up to the maximum.
        ConfiguredFloat& largest = _fitting == FittingMode::StayInBounds ? _fontSize : _maxFontSize;
        SetAutoSize(SizeRange{_minFontSize.Calculate(this), largest.Calculate(this)});
    }
    SetTextMargin(_margin.Calculate(this).ToVector4());
}

void SveldRichText::OnEnable()
{
    CalculateSize();
    RichText::OnEnable();
}

void SveldRichText::OnRectChanged()
{
    RichText::OnRectChanged();
    CalculateSize();
}

}
