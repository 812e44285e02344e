#include "ui/framework/text/SveldText.h"

#include <QScopedValueRollback>

namespace Quorvane::SveldUi {

void SveldText::CalculateSize()
{
    if (_calculating || !Object())
        return;
    const QScopedValueRollback guard(_calculating, true);

    FloatSizeModifier& sizer = FontSizer();
    const float size = std::nearbyint(_fitting == FittingMode::BestFit ? sizer.MaxSize : sizer.CalculateSize(this));
    if (_fitting == FittingMode::SizerOnly) {
        SetAutoSize(std::nullopt);
        return SetFontSize(size);
    }
    // Auto-sizing stays on, so that a text that has shrunk still asks a layout for its full size.
    SetAutoSize(SizeRange{std::nearbyint(sizer.MinSize), size});
    SetFontSize(ShownFontSize());
    sizer.OverrideLastCalculatedSize(FontSize());
}

void SveldText::SetVerticesDirty()
{
    PlainText::SetVerticesDirty();
    if (IsActiveAndEnabled())
        CalculateSize();
}

}
