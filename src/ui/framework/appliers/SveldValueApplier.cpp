/*
 * Writes authored sizes into the sizers of components on the target's object, then has the
 * component recalculate. The new value must be stored before that call, or the old one would be
 * used. Font size and spacing do nothing when no fitting component is found, while padding, width
 * and height log a warning.
 */
#include "ui/framework/appliers/SveldValueApplier.h"

#include "foundation/logging/Log.h"
#include "ui/framework/layout/SveldAxisAlignedLayoutGroup.h"
#include "ui/framework/layout/SveldLayoutElement.h"
#include "ui/framework/sizing/SizeDeltaSizer.h"
#include "ui/framework/text/SveldRichText.h"

namespace Quorvane::Veltaro {

void SveldValueApplier::SetOptimizedFontSize(float fontSize)
{
    if (auto* text = qobject_cast<SveldRichText*>(Target())) {
        text->FontSizer().OptimizedSize = fontSize;
        text->CalculateSize();
    }
}

void SveldValueApplier::SetOptimizedSpacing(float value)
{
    if (auto* group = BesideTarget<SveldAxisAlignedLayoutGroup>()) {
        group->SpacingSizer().OptimizedSize = value;
        group->CalculateCellSize();
    }
}

void SveldValueApplier::SetOptimizedPadding(float value, PaddingDirections direction)
{
    auto* group = BesideTarget<SveldAxisAlignedLayoutGroup>();
    if (!group)
        return WarnNotImplemented("OptimizedPadding");
    // The enum value is the index, Left 0 to Bottom 3, so reordering PaddingDirections would
    // change which side is written. A value of 7.6 is stored as 8.
    group->PaddingSizer().OptimizedSize[static_cast<int>(direction)] = Mathf::RoundToInt(value);
    group->CalculateCellSize();
}

void SveldValueApplier::SetOptimizedSize(int axis, float value)
{
    // A SizeDeltaSizer wins when the object has both components, and the layout element is then
    // left unchanged. Axis 0 is the width and 1 the height.
    if (auto* sizer = BesideTarget<SizeDeltaSizer>()) {
        sizer->DeltaSizer().OptimizedSize[axis] = value;
        sizer->UpdateSize();
    } else if (auto* element = BesideTarget<SveldLayoutElement>()) {
        (axis == 0 ? element->PreferredWidthSizer() : element->PreferredHeightSizer()).OptimizedSize = value;
        element->Apply();
    } else {
        WarnNotImplemented(axis == 0 ? "OptimizedWidth" : "OptimizedHeight");
    }
}

void SveldValueApplier::WarnNotImplemented(const char* what)
{
    Log::WarnFormat("SveldValueApplier", "Can't apply {0} - not implemented for type {1}", what,
        Target() ? GetClassName(*Target()) : "null");
}

}
