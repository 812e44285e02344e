/*
 * Prepares a box that shows a rating and opens an explanation when its button is clicked. The box
 * starts hidden, and SetRating fills it in and reveals it.
 */
#include "screens/home/history/StarsRatingBoxContent.h"

#include "app/localization/Loca.h"
#include "foundation/logging/LogExtensions.h"
#include "host/controls/Button.h"
#include "ui/framework/layers/LayoutManager.h"
#include "ui/framework/templates/Content.h"
#include "ui/kit/pages/FullScreenContentPageLayout.h"

namespace Quorvane::Veltaro {
namespace {

constexpr auto& Template = Globals::Contents::StarsRating;

}

StarsRatingBoxContent::StarsRatingBoxContent(LayoutWrapperBase& parentLayout, bool showBackground)
    : _parentLayout(parentLayout)
    , _box(LayoutManager::Factory().GetContentData(Template))
{
    _box->SetVisible(false);
    _box->SetValueOverride(Template.Value.ShowBackgroundGraphic, showBackground);
    // The handler captures nothing of this object and calls a static method, so the box can
    // outlive its maker.
    _box->OnLinkedObjectCreated(&parentLayout, [](Content& content) {
        if (Button* button = content.Object()->GetComponentInChildren<Button>(true))
            button->Clicked().Connect(&content, CreateRatingInfoLayout);
        else
            LogWarn("StarsRatingBoxContent", "The box has no button.");
    });
}

void StarsRatingBoxContent::SetRating(int result) const
{
    // A result of 5 is logged and shown as 3 stars, and -1 as none; the box appears in either
    // case.
    const int stars = std::clamp(result, 0, MAX_STARS);
    if (stars != result)
        LogErrorFormat(this, "Can't set result to {0}. Value will be clamped between 0 and {1}", result, MAX_STARS);
    _box->SetVisible(true);
    _box->SetValueOverride(Template.Value.Rating, Format("Rating_{0}", stars));
    // The text is set through the page, which is why the page must still exist at this point.
    _parentLayout.Localize(_box, Template.Value.InfoText,
        Loca::Get("stars_rating_result", {{"stars", ToText(stars)}, {"max", ToText(MAX_STARS)}}));
}

void StarsRatingBoxContent::CreateRatingInfoLayout()
{
    const auto page = ShowScreen<FullScreenContentPageLayout>();
    page->ScrollToTop();
    page->AddDoubleBigSpace();
    page->AddHeader("result_info_header", true);
    page->AddText("result_info_text");
    page->AddSpace();
}

}
