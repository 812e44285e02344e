#include "ui/kit/pages/SlideUpPanelLayout.h"

#include "ui/framework/layers/LayoutManager.h"
#include "ui/kit/base/Globals.h"

namespace Quorvane::Veltaro {
namespace {

constexpr auto& Panel = Globals::Layouts::SlideUpPanel.Content.SlideUpPanelContent;

}

SlideUpPanelLayout::SlideUpPanelLayout(
    const QString& layoutId, const QString& parentTag, LayoutTransitionPtr transition)
    : ContentStackLayout(layoutId, parentTag, std::move(transition), Panel)
    , _mainContainer(Layout()->GetContent(Panel))
{
}

void SlideUpPanelLayout::Create(bool forceReinstantiation)
{
    ContentStackLayout::Create(forceReinstantiation);
    // Nobody navigates back on that layer, and its history would keep every earlier panel with its pictures.
    if (ParentTag() == Globals::Tags::LayoutParent.SlideOverlay)
        LayoutManager::ClearNavigationHistory(true, ParentTag());
}

}
