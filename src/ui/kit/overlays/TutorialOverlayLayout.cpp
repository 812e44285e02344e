/*
 * Moves and fades one overlay image through value overrides. Position and alpha are separate
 * values, so moving the focus leaves the fade as it is.
 */
#include "ui/kit/overlays/TutorialOverlayLayout.h"

#include "ui/kit/base/Globals.h"

namespace Quorvane::Veltaro {
namespace {

constexpr auto& Part = Globals::Layouts::TutorialOverlay.Content.OverlayImage;

}

TutorialOverlayLayout::TutorialOverlayLayout()
    : LayoutWrapperBase(Globals::Layouts::TutorialOverlay, Globals::Tags::LayoutParent.Overlay)
    , _overlayImage(Layout()->GetContent(Part))
{
}

void TutorialOverlayLayout::SetFocus(Vector2 relativePosition)
{
    // Both coordinates are overridden on each call, so nothing of the previous focus remains.
    _overlayImage->SetValueOverride(Part.Value.AnchoredPositionX, relativePosition.x);
    _overlayImage->SetValueOverride(Part.Value.AnchoredPositionY, relativePosition.y);
}

void TutorialOverlayLayout::SetAlpha(float alpha)
{
    _overlayImage->SetValueOverride(Part.Value.Alpha, alpha);
}

}
