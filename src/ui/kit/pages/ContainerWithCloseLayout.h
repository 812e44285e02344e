#pragma once

#include "ui/kit/pages/ContentStackLayout.h"

namespace Quorvane::Veltaro {

/// A page of contents that can be faded as a whole. Its close button is bound by the caller.
class ContainerWithCloseLayout : public ContentStackLayout, public ICloseButtonLayout {
public:
    explicit ContainerWithCloseLayout(LayoutTransitionPtr transition = {});

    const ContentDataPtr& CloseButton() const override { return _closeButton; }
    const ContentDataPtr& Parent() const { return _parent; }
    const ContainerDataPtr& MainContainer() const { return _mainContainer; }

    void SetAlpha(float alpha, bool interactible);
    void HideCloseButton() { _closeButton->SetVisible(false); }

    /// In the secondary style.
    using LayoutWrapperBase::AddButton;
    ContentDataPtr AddButton(
        const LocalizedString& text, Action callback, bool checkmark = false, Emoji emoji = Emoji::None);
    ContentDataPtr AddButton(
        const LocalizedString& text, Action callback, bool checkmark, const std::optional<QString>& emoji);

private:
    ContentDataPtr _closeButton;
    ContentDataPtr _parent;
    ContainerDataPtr _mainContainer;
};

}
