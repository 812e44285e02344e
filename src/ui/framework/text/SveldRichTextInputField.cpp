/*
 * Spreads one point size over the field, its text and its placeholders, or lets each text keep its
 * own size when no point size is set.
 */
#include "ui/framework/text/SveldRichTextInputField.h"

#include "ui/framework/text/SveldRichText.h"

namespace Quorvane::SveldUi {

void SveldRichTextInputField::CalculateSize()
{
    if (_overridePointSize)
        SetPointSize(_pointSize.Calculate(this));
    ResizeText(Placeholder());
    ResizeText(TextComponent());
    for (Graphic* graphic : AdditionalPlaceholders())
        ResizeText(graphic);
}

void SveldRichTextInputField::OnEnable()
{
    CalculateSize();
    RichTextInputField::OnEnable();
}

void SveldRichTextInputField::OnRectChanged()
{
    CalculateSize();
    RichTextInputField::OnRectChanged();
}

void SveldRichTextInputField::ResizeText(Graphic* graphic)
{
    // The cast gives null for a missing graphic or one of another type, and both are skipped.
    auto* text = qobject_cast<SveldRichText*>(graphic);
    if (!text)
        return;
    text->SetIgnoreFontSizerOptions(_overridePointSize);
    if (_overridePointSize) {
        // The sizer's record is kept equal to the size that is shown.
        text->FontSizer().OverrideLastCalculatedSize(PointSize());
        text->SetFontSize(PointSize());
    } else {
        text->FontSizer().UpdateSize(this);
    }
}

}
