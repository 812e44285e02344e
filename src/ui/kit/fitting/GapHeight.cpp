/*
 * Writes the height into the layout element of the same object and has it applied. This runs again
 * when the object is enabled, a height is set or the resolution changes, because the limit holds
 * in landscape only.
 */
#include "ui/kit/fitting/GapHeight.h"

#include "ui/framework/resolution/ResolutionMonitor.h"

namespace Quorvane::Veltaro {
namespace {

bool IsLandscape()
{
    const ScreenTypeConditions* current = ResolutionMonitor::CurrentScreenConfiguration();
    return current && current->Name == "Landscape";
}

}

void GapHeight::SetHeight(float height)
{
    _height = height;
    Apply();
}

float GapHeight::FullHeight() const
{
    const auto* element = Object() ? Object()->GetComponent<SveldLayoutElement>() : nullptr;
    // A negative preferred size counts as no height, so it can't lower a sum of gaps.
    return element ? std::max(element->PreferredSize(1), 0.0f) : 0;
}

void GapHeight::OnEnable()
{
    LayoutBehaviour::OnEnable();
    Apply();
}

void GapHeight::Apply()
{
    auto* element = Object() ? Object()->GetComponent<SveldLayoutElement>() : nullptr;
    if (!element)
        return;
    FloatSizeModifier& sizer = element->PreferredHeightSizer();
    // The template's own height counts as the one that code set, until code sets another.
    const float height = _height.value_or(sizer.OptimizedSize);
    // Keeps the height from before the limit. Otherwise a 100 cut to 60 in landscape would be read
    // back as 60 in portrait.
    _height = height;
    sizer.OptimizedSize = IsLandscape() ? std::min(height, _landscapeMost) : height;
    element->Apply();
}

}
