/*
 * Fills the ring's image and keeps both caps at the ends of its arc. A rotation ends in the same
 * placement, so the caps follow it.
 */
#include "ui/kit/overlays/RadialFillWithBorders.h"

#include "foundation/logging/LogExtensions.h"

namespace Quorvane::Veltaro {

void RadialFillWithBorders::SetFillAmount(float amount)
{
    if (!HasImage())
        return;
    _image->SetFillAmount(amount);
    // The caps do not turn with the image, so its rotation is added here. Unrotated and not
    // reversed, a fill of 0.25 puts the end cap at angle 0, the right side.
    const float start = HALF_PI + _rotation;
    PlaceCap(_startCap, start);
    PlaceCap(_endCap, start + FillDirection() * _image->FillAmount() * TWO_PI);
}

void RadialFillWithBorders::ApplyRotation(float radians)
{
    if (!HasImage())
        return;
    _rotation = FillDirection() * radians;
    _image->Object()->SetAngle(_rotation * Mathf::Rad2Deg);
    SetFillAmount(_image->FillAmount());
}

bool RadialFillWithBorders::HasImage() const
{
    if (!_image)
        LogError(this, "Radial Filled Image needs to be specified.");
    return _image != nullptr;
}

void RadialFillWithBorders::PlaceCap(SceneObject* cap, float angle) const
{
    if (!cap)
        return;
    const Vector2 anchor =
        Vector2(0.5f, 0.5f) + Vector2(std::cos(angle), std::sin(angle)) * _relativePlugDistanceFromCenter;
    cap->SetPlacement(anchor, anchor, {}, cap->SizeDelta());
}

}
