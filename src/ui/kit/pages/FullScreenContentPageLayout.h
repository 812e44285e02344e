#pragma once

#include "ui/kit/base/Globals.h"
#include "ui/kit/base/Transition.h"
#include "ui/kit/pages/PageLayoutBase.h"

namespace Quorvane::Veltaro {

/// A page whose contents begin at the top edge, with a title bar that slides in while they are scrolled.
/// Its bottom container starts hidden.
class FullScreenContentPageLayout : public PageLayoutBase {
public:
    static constexpr int MAX_OVERLAY_HEADER_LENGTH = 50;

    explicit FullScreenContentPageLayout(LayoutTransitionPtr transition = Transition::Default(),
        PageButtons buttons = {}, const QString& screenId = Globals::Layouts::FullScreenContentPage);

    const ContentDataPtr& Containers() const { return _containers; }
    const ContentDataPtr& OverlayHeader() const { return _overlayHeader; }

    using PageLayoutBase::AddHeader;
    using PageLayoutBase::AddHeaderWithButton;
    ContentDataPtr AddHeader(const LocalizedString& text, bool setOverlayHeader);
    ContentDataPtr AddHeaderWithButton(const LocalizedString& text, Action callback, bool setOverlayHeader);
    /// These two leave room above the header.
    ContentDataPtr AddStandardHeader(const LocalizedString& text, bool setOverlayHeader = true);
    ContentDataPtr AddHeaderWithSpace(const LocalizedString& text, bool setOverlayHeader = true);

    /// A long text is shortened until it is translated again.
    void SetOverlayHeader(const LocalizedString& text);
    void SetOverlayHeaderVisibility(bool isVisible) { _overlayHeader->SetVisible(isVisible); }
    /// In viewport heights scrolled: the title bar is away up to `start`, and there from `end` on.
    void SetOverlayScrolling(float start, float end);
    void MakeBackAndCloseButtonsWhite(bool makeWhite);

private:
    ContentDataPtr _containers;
    ContentDataPtr _overlayHeader;
};

}
