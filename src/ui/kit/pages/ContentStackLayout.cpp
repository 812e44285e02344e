/*
 * Forwards short calls to the layout base class, supplying the stack container that the
 * constructor looked up. Separators are the exception in part: their kind depends on whether a
 * text is given, and of what type.
 */
#include "ui/kit/pages/ContentStackLayout.h"

#include "ui/kit/base/Globals.h"

namespace Quorvane::Veltaro {

ContentStackLayout::ContentStackLayout(
    const QString& layoutId, const QString& parentTag, LayoutTransitionPtr transition, const QString& stackKey)
    : LayoutWrapperBase(layoutId, parentTag, std::move(transition))
    , _stack(Layout()->FindContainer(stackKey))
{
}

ContentDataPtr ContentStackLayout::AddHeaderWithButton(const LocalizedString& text, Action callback)
{
    return AddHeaderWithButton(_stack, text, std::move(callback));
}

ContentDataPtr ContentStackLayout::AddContactEntry(const LocalizedString& category, const LocalizedString& content)
{
    return AddContacEntry(_stack, category.ToString(), content.ToString());
}

ContentDataPtr ContentStackLayout::AddSeparator()
{
    return AddContent(Globals::Contents::Separator);
}

ContentDataPtr ContentStackLayout::AddSeparator(const QString& text)
{
    // The text is set as it stands. The overload for a LocalizedString goes through AddLocalized
    // instead, so the two are not interchangeable.
    ContentDataPtr separator = AddContent(Globals::Contents::SeparatorWithText);
    separator->SetValueOverride(Globals::Contents::SeparatorWithText.Value.Text, text);
    return separator;
}

ContentDataPtr ContentStackLayout::AddSeparator(const LocalizedString& text)
{
    return AddLocalized(_stack, Globals::Contents::SeparatorWithText, text);
}

}
