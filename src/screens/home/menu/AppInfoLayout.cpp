/*
 * Provides the plain text page of the menus, with a header that is repeated in an overlay.
 * CreateLayout makes the page and by default creates it at once, and ShowInfo then adds the
 * header, the spacing and one text in the order in which they appear.
 */
#include "screens/home/menu/AppInfoLayout.h"

#include "host/values/Format.h"

namespace Quorvane::Veltaro {

AppInfoLayout::AppInfoLayout(LayoutTransitionPtr transition, bool hasCloseButton)
    : FullScreenContentPageLayout(std::move(transition), {.hasCloseButton = hasCloseButton})
{
}

std::shared_ptr<AppInfoLayout> AppInfoLayout::CreateLayout(
    LayoutTransitionPtr transition, bool hasCloseButton, bool createInstantly)
{
    auto page = std::make_shared<AppInfoLayout>(std::move(transition), hasCloseButton);
    if (createInstantly)
        page->Create();
    return page;
}

std::shared_ptr<AppInfoLayout> AppInfoLayout::ShowInfo(const LocalizedString& title, const LocalizedString& text)
{
    auto page = CreateLayout(nullptr);
    page->InitializeHeader(title, {}, &AppInfoLayout::AddBigSpace);
    page->SetSpacing(0);
    page->AddBigSpace();
    page->AddText(text);
    page->AddBigSpace();
    return page;
}

void AppInfoLayout::InitializeHeader(
    const LocalizedString& headerText, const QString& headerIcon, const Step& beforeHeader)
{
    ScrollToTop();
    AddDoubleBigSpace();
    if (beforeHeader)
        beforeHeader(*this);
    // An icon goes in front of the title as an alias between colons: "star" and "Help" give
    // ":star:<indent=20%>Help". The overlay header gets the title without it.
    if (headerIcon.isEmpty())
        AddHeader(headerText);
    else
        AddHeader(Format(":{0}:<indent=20%>{1}", headerIcon, headerText.ToString()));
    SetOverlayHeader(headerText);
    SetOverlayScrolling(0.05f, 0.1f);
}

void AppInfoLayout::SetSpacing(float spacing)
{
    MainContainer()->SetValueOverride(
        Globals::Layouts::FullScreenContentPage.Content.MainContainer.Value.Spacing, spacing);
}

}
