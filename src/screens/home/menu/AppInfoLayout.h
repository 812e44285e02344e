#pragma once

#include "ui/kit/pages/FullScreenContentPageLayout.h"

namespace Quorvane::Veltaro {

/// The page with a header and texts that all menus lead to.
class AppInfoLayout : public FullScreenContentPageLayout {
public:
    using Step = std::function<void(AppInfoLayout&)>;

    explicit AppInfoLayout(LayoutTransitionPtr transition = Transition::Default(), bool hasCloseButton = false);

    static std::shared_ptr<AppInfoLayout> CreateLayout(LayoutTransitionPtr transition = Transition::Default(),
        bool hasCloseButton = false, bool createInstantly = true);
    /// A page with one text.
    static std::shared_ptr<AppInfoLayout> ShowInfo(const LocalizedString& title, const LocalizedString& text);

    /// `headerIcon` is an emoji's alias, or empty.
    void InitializeHeader(
        const LocalizedString& headerText, const QString& headerIcon = {}, const Step& beforeHeader = {});
    void SetCloseButtonVisibility(bool visible) { CloseButton()->SetVisible(visible); }
    void SetSpacing(float spacing);
};

}
