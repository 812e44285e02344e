/*
 * Adds texts to a page without translating them; AddPlain escapes the markup and then takes the
 * same path as AddRich.
 */
#include "screens/home/PageTexts.h"

#include "host/text/RichTextTags.h"
#include "ui/kit/base/Globals.h"

namespace Quorvane::Veltaro::PageTexts {

ContentDataPtr AddRich(ContentStackLayout& page, const QString& text, bool isBold)
{
    namespace Contents = Globals::Contents;
    // Bold and regular differ only in the content id; the text value id of the regular one serves
    // both.
    ContentDataPtr content = page.AddContent(isBold ? Contents::TextAutoHeightBold.Id : Contents::TextAutoHeight.Id);
    content->SetValueOverride(Contents::TextAutoHeight.Value.Text, text);
    return content;
}

ContentDataPtr AddPlain(ContentStackLayout& page, const QString& text, bool isBold)
{
    return AddRich(page, RichTextTags::Escape(text), isBold);
}

}
