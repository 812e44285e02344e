/*
 * Looks up the parts of the popup's template once, at construction, and hands them out for callers
 * to fill; the close button is wired to Close.
 */
#include "ui/kit/popups/PopupWithCloseLayout.h"

#include "ui/kit/base/Globals.h"

namespace Quorvane::Veltaro {
namespace {

constexpr auto& Template = Globals::Layouts::PopupWithClose;

}

PopupWithCloseLayout::PopupWithCloseLayout()
    : LayoutWrapperBase(Template, Globals::Tags::LayoutParent.Popup)
    , _closeButton(Layout()->GetContent(Template.Content.CloseButton))
    , _header(Layout()->GetContent(Template.Content.Header))
    , _mainContainer(Layout()->GetContainer(Template.Container.MainContainer))
    , _optionsArea(Layout()->GetContainer(Template.Container.OptionsArea))
{
    _closeButton->AddCustomEvent(this, [this] { Close(); });
}

void PopupWithCloseLayout::SetHeader(const QString& headerId)
{
    // Takes the key of a text, not finished words.
    Localize(_header, Template.Content.Header.Value.Text, headerId);
}

}
