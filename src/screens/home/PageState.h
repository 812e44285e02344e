#pragma once

#include "ui/framework/layers/LayoutManager.h"
#include "ui/kit/base/LayoutWrapperBase.h"

/// Where a page stands. Both are false for a null page.
namespace Quorvane::Veltaro::PageState {

/// Whether its layer shows it, or will once the transitions are over. Late replies must act on no other page.
inline bool IsCurrent(const LayoutWrapperBase* page)
{
    return page && !page->Layout()->IsClosed()
        && LayoutManager::GetLayer(page->ParentTag())->CurrentlyDisplayedLayout() == page->Layout();
}

/// Also true while it fades out.
inline bool IsShown(const LayoutWrapperBase* page)
{
    return page && (page->Layout()->IsInScene() || IsCurrent(page));
}

}
