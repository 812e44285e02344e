/*
 * Builds a content stack on a template whose main container takes both the inherited contents and
 * the buttons added here. Fading goes through the parent content, where alpha and input are set
 * together.
 */
#include "ui/kit/pages/ContainerWithCloseLayout.h"

#include "ui/kit/base/Globals.h"

namespace Quorvane::Veltaro {
namespace {

constexpr auto& Template = Globals::Layouts::ContainerWithClose;

}

ContainerWithCloseLayout::ContainerWithCloseLayout(LayoutTransitionPtr transition)
    : ContentStackLayout(
        Template, Globals::Tags::LayoutParent.ForegroundLayout, std::move(transition), Template.Container.MainContainer)
    , _closeButton(Layout()->GetContent(Template.Content.CloseButton))
    , _parent(Layout()->GetContent(Template.Content.Parent))
    , _mainContainer(Layout()->GetContainer(Template.Container.MainContainer))
{
    SetAlpha(1, true);
}

// Neither value follows from the other: a page faded to 0 still takes input unless false is passed
// too.
void ContainerWithCloseLayout::SetAlpha(float alpha, bool interactible)
{
    _parent->SetValueOverride(Template.Content.Parent.Value.Alpha, alpha);
    _parent->SetInteractible(interactible);
}

ContentDataPtr ContainerWithCloseLayout::AddButton(
    const LocalizedString& text, Action callback, bool checkmark, Emoji emoji)
{
    return AddButton(_mainContainer, text, std::move(callback), ButtonStyle::Secondary, checkmark, emoji);
}

// Without default arguments here, a call that leaves out the emoji can only mean the other
// overload.
ContentDataPtr ContainerWithCloseLayout::AddButton(
    const LocalizedString& text, Action callback, bool checkmark, const std::optional<QString>& emoji)
{
    return AddButton(_mainContainer, text, std::move(callback), ButtonStyle::Secondary, checkmark, emoji);
}

}
