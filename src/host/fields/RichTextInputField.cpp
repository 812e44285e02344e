/*
 * Sets the font size on the text component and on a placeholder that is a TextGraphic.
 */
#include "host/fields/RichTextInputField.h"

namespace Quorvane {

void RichTextInputField::SetPointSize(float size)
{
    for (TextGraphic* text : {TextComponent(), qobject_cast<TextGraphic*>(Placeholder())}) {
        if (text)
            text->SetFontSize(size);
    }
}

}
