/*
 * Builds a plain form page. The constructor sets the header and, if there is one, the explanation;
 * fields can start out with a text, and output is escaped before it is shown.
 */
#include "devtools/scenes/ToolPage.h"

#include "host/text/RichTextTags.h"
#include "screens/flow/FormPage.h"

namespace Quorvane::Veltaro {

namespace {

ContentDataPtr Filled(ContentDataPtr field, const QString& text)
{
    // Used for password fields too, so it relies on their taking the text under the same key as an
    // InputField. An empty text is set as well.
    field->SetValueOverride(Globals::Contents::InputField.Value.Text, text);
    return field;
}

}

ToolPage::ToolPage(const QString& title, const QString& explanation)
    : ContentPageLayout({.hideBackButton = true})
{
    BottomContainer()->SetVisible(false);
    AddHeader(title);
    if (!explanation.isEmpty())
        AddText(explanation);
}

ContentDataPtr ToolPage::AddField(const QString& placeholder, const QString& text)
{
    return Filled(FormPage::AddField(*this, Globals::Contents::InputField, placeholder), text);
}

ContentDataPtr ToolPage::AddPasswordField(const QString& placeholder, const QString& text)
{
    return Filled(FormPage::AddField(*this, Globals::Contents::PasswordInputField, placeholder), text);
}

void ToolPage::ShowOutput(ContentData& output, const QString& text)
{
    output.SetValueOverride(Globals::Contents::TextAutoHeight.Value.Text, RichTextTags::Escape(text));
}

}
