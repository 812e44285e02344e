/*
 * Adds headers to a full-screen page and, on request, repeats their text in an overlay header. The
 * header methods differ in the space they put first and then share AddHeader, which passes the
 * text on to SetOverlayHeader when the flag is set.
 */
#include "ui/kit/pages/FullScreenContentPageLayout.h"

#include "app/text/Extensions.h"

namespace Quorvane::Veltaro {
namespace {

constexpr auto& Parts = Globals::Layouts::FullScreenContentPage.Content;

}

// The content keys come from the FullScreenContentPage template even when another screenId is
// given, so that template needs contents under the same keys.
FullScreenContentPageLayout::FullScreenContentPageLayout(
    LayoutTransitionPtr transition, PageButtons buttons, const QString& screenId)
    : PageLayoutBase(screenId, std::move(transition), buttons)
    , _containers(Layout()->GetContent(Parts.Containers))
    , _overlayHeader(Layout()->GetContent(Parts.HeaderOverlay))
{
    BottomContainer()->SetVisible(false);
}

ContentDataPtr FullScreenContentPageLayout::AddHeader(const LocalizedString& text, bool setOverlayHeader)
{
    if (setOverlayHeader)
        SetOverlayHeader(text);
    // Passing the flag on again would make this method call itself. The page's own header gets the
    // full text; only the overlay's copy is shortened.
    return AddHeader(text);
}

ContentDataPtr FullScreenContentPageLayout::AddHeaderWithButton(
    const LocalizedString& text, Action callback, bool setOverlayHeader)
{
    if (setOverlayHeader)
        SetOverlayHeader(text);
    return AddHeaderWithButton(text, std::move(callback));
}

ContentDataPtr FullScreenContentPageLayout::AddStandardHeader(const LocalizedString& text, bool setOverlayHeader)
{
    AddBigSpace();
    AddDoubleBigSpace();
    return AddHeader(text, setOverlayHeader);
}

ContentDataPtr FullScreenContentPageLayout::AddHeaderWithSpace(const LocalizedString& text, bool setOverlayHeader)
{
    AddDoubleBigSpace();
    AddSpace();
    return AddHeader(text, setOverlayHeader);
}

void FullScreenContentPageLayout::SetOverlayHeader(const LocalizedString& text)
{
    Localize(_overlayHeader, Parts.HeaderOverlay.Value.Header, text);
    const QString translated = text.ToString();
    // A text of exactly the maximum length stays localized. A longer one is replaced by a fixed
    // string, which must be set after Localize to take its place. The dots come on top of the
    // length given to Shorten.
    if (translated.size() > MAX_OVERLAY_HEADER_LENGTH) {
        const QString shortened = Extensions::Shorten(translated, MAX_OVERLAY_HEADER_LENGTH, ' ') + "...";
        _overlayHeader->SetValueOverride(Parts.HeaderOverlay.Value.Header, TextPlaceholders::Solve(shortened));
    }
}

void FullScreenContentPageLayout::SetOverlayScrolling(float start, float end)
{
    _overlayHeader->SetValueOverride(Parts.HeaderOverlay.Value.ScrollStart, start);
    _overlayHeader->SetValueOverride(Parts.HeaderOverlay.Value.ScrollEnd, end);
}

// The flag is written either way, so passing false takes back an earlier true.
void FullScreenContentPageLayout::MakeBackAndCloseButtonsWhite(bool makeWhite)
{
    BackButton()->SetValueOverride(Parts.BackButton.Value.MakeWhite, makeWhite);
    CloseButton()->SetValueOverride(Parts.CloseButton.Value.MakeWhite, makeWhite);
}

}
