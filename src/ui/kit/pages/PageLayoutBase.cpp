/*
 * Binds the buttons and containers that scrolling pages share and decides when the top buttons
 * show. The constructor looks up the parts and connects the back button; Create then settles that
 * button's visibility each time it runs. The button helpers differ only in the container they fill
 * and in how the emoji is given.
 */
#include "ui/kit/pages/PageLayoutBase.h"

#include "ui/framework/layers/LayoutManager.h"
#include "ui/kit/base/Globals.h"

namespace Quorvane::Veltaro {
namespace {

// Taken from ContentPage even when a derived class passes another layoutId, so the layout of such
// a page needs its parts under these same keys.
constexpr auto& Parts = Globals::Layouts::ContentPage.Content;
constexpr auto& Layer = Globals::Tags::LayoutParent.ForegroundLayout;

}

PageLayoutBase::PageLayoutBase(const QString& layoutId, LayoutTransitionPtr transition, PageButtons buttons)
    : ContentStackLayout(layoutId, Layer, std::move(transition), Parts.MainContainer)
    , _backButton(Layout()->GetContent(Parts.BackButton))
    , _closeButton(Layout()->GetContent(Parts.CloseButton))
    , _optionsButton(Layout()->GetContent(Parts.OptionsButton))
    , _mainContainer(Layout()->GetContent(Parts.MainContainer))
    , _bottomContainer(Layout()->GetContent(Parts.BottomContainer))
    , _forceHideBackButton(buttons.hideBackButton)
{
    _closeButton->SetVisible(buttons.hasCloseButton);
    _optionsButton->SetVisible(buttons.hasOptionsButton);
    _backButton->SetVisible(false);
    _backButton->AddCustomEvent(this, [] { LayoutManager::NavigateBack(Layer); });
}

void PageLayoutBase::Create(bool forceReinstantiation)
{
    ContentStackLayout::Create(forceReinstantiation);
    // Asked on each Create, because the answer depends on the layer's navigation at that moment. A
    // forced hide wins over it.
    _backButton->SetVisible(!_forceHideBackButton && LayoutManager::CanNavigateBack(Layer));
}

ContentDataPtr PageLayoutBase::AddButton(
    const LocalizedString& text, Action callback, ButtonStyle style, bool checkmark, Emoji emoji)
{
    // The leading container selects the overload that the using-declaration brings in from
    // LayoutWrapperBase.
    return AddButton(_mainContainer, text, std::move(callback), style, checkmark, emoji);
}

ContentDataPtr PageLayoutBase::AddButtonRawEmoji(const LocalizedString& text, Action callback, ButtonStyle style,
    bool checkmark, const std::optional<QString>& emoji)
{
    return AddButton(_mainContainer, text, std::move(callback), style, checkmark, emoji);
}

ContentDataPtr PageLayoutBase::AddButtonToBottom(
    const LocalizedString& text, Action callback, ButtonStyle style, bool checkmark, Emoji emoji)
{
    return AddButton(_bottomContainer, text, std::move(callback), style, checkmark, emoji);
}

void PageLayoutBase::ScrollToTop()
{
    // The position is normalized, with 1 at the top.
    _mainContainer->SetValueOverride(Parts.MainContainer.Value.ScrollPosition, 1);
}

}
