#pragma once

#include "ui/kit/pages/ContentStackLayout.h"

namespace Quorvane::Veltaro {

/// Which buttons a page has at its top: {.hasCloseButton = true}.
struct PageButtons {
    bool hasCloseButton = false;
    bool hasOptionsButton = false;
    bool hideBackButton = false;
};

/// Base of the pages with a scrolling main container, a bottom container and a back button.
class PageLayoutBase : public ContentStackLayout {
public:
    const ContentDataPtr& BackButton() const { return _backButton; }
    const ContentDataPtr& CloseButton() const { return _closeButton; }
    const ContentDataPtr& OptionsButton() const { return _optionsButton; }
    const ContentDataPtr& MainContainer() const { return _mainContainer; }
    const ContentDataPtr& BottomContainer() const { return _bottomContainer; }

    bool ForceHideBackButton() const { return _forceHideBackButton; }
    /// Takes effect with the next Create.
    void SetForceHideBackButton(bool hide) { _forceHideBackButton = hide; }

    /// Also shows the back button, if there is a page to go back to.
    void Create(bool forceReinstantiation = false) override;

    using LayoutWrapperBase::AddButton;
    ContentDataPtr AddButton(const LocalizedString& text, Action callback, ButtonStyle style = ButtonStyle::Main,
        bool checkmark = false, Emoji emoji = Emoji::None);
    ContentDataPtr AddButtonRawEmoji(const LocalizedString& text, Action callback, ButtonStyle style, bool checkmark,
        const std::optional<QString>& emoji);
    ContentDataPtr AddButtonToBottom(const LocalizedString& text, Action callback,
        ButtonStyle style = ButtonStyle::Main, bool checkmark = false, Emoji emoji = Emoji::None);

    void ScrollToTop();

protected:
    PageLayoutBase(const QString& layoutId, LayoutTransitionPtr transition, PageButtons buttons);

private:
    ContentDataPtr _backButton;
    ContentDataPtr _closeButton;
    ContentDataPtr _optionsButton;
    ContentDataPtr _mainContainer;
    ContentDataPtr _bottomContainer;
    bool _forceHideBackButton;
};

}
