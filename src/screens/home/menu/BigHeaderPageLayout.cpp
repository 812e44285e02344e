/*
 * Builds a page whose coloured head gives way to a title bar on scrolling, and keeps the back and
 * close buttons visible against both. The constructor adds the head and sets the scroll range,
 * while the buttons wait for the overlay header's object.
 */
#include "screens/home/menu/BigHeaderPageLayout.h"

#include "ui/kit/pages/SmartOverlayHeader.h"

namespace Quorvane::Veltaro {
namespace {

/// In viewport heights: the title bar comes as the head's own title leaves.
constexpr float TitleBarScrollStart = 0.08f;
constexpr float TitleBarScrollEnd = 0.1f;
/// From this pivot on, the white title bar lies behind the buttons.
constexpr float TitleBarCoversButtons = 0.65f;

}

BigHeaderPageLayout::BigHeaderPageLayout(const LocalizedString& headerText, const QString& headerState)
{
    using namespace Globals;
    ScrollToTop();
    MainContainer()->SetValueOverride(Layouts::FullScreenContentPage.Content.MainContainer.Value.Spacing, 0.f);
    AddContent(Contents::CompanionHeader)->SetValueOverride(Contents::CompanionHeader.Value.State, headerState);
    SetOverlayHeader(headerText);
    SetOverlayScrolling(TitleBarScrollStart, TitleBarScrollEnd);
    OverlayHeader()->OnLinkedObjectCreated(this, [this] { SuitButtonsToBackground(); });
    AddSpace();
}

void BigHeaderPageLayout::SuitButtonsToBackground()
{
    MakeBackAndCloseButtonsWhite(true);
    auto* titleBar = OverlayHeader()->FindComponent<SmartOverlayHeader>();
    // Both events use the same pivot: when the bar appears past 0.65 the buttons stop being white,
    // and when it disappears past it they turn white again.
    titleBar->RegisterAppearingEvent(
        TitleBarCoversButtons, Bind(this, [this] { MakeBackAndCloseButtonsWhite(false); }));
    titleBar->RegisterDisappearingEvent(
        TitleBarCoversButtons, Bind(this, [this] { MakeBackAndCloseButtonsWhite(true); }));
}

}
