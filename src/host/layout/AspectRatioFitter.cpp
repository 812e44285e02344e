/*
 * Derives one side of the object from the other by the ratio, or fits both to the parent. MinSize
 * both answers the layout group and feeds SetLayout, so the two agree.
 */
#include "host/layout/AspectRatioFitter.h"

#include "host/app/Screen.h"

namespace Quorvane {

void AspectRatioFitter::SetRatio(float ratio)
{
    // std::clamp would let NaN through. The lower bound keeps the divisions by the ratio finite.
    Change(_ratio, std::isnan(ratio) ? 1 : std::clamp(ratio, 0.001f, 1000.0f));
}

float AspectRatioFitter::MinSize(int axis) const
{
    if (axis == 0)
        return _mode == AspectMode::HeightControlsWidth ? Object()->Size().y * _ratio : -1;
    if (_mode != AspectMode::WidthControlsHeight)
        return -1;
    const float height = Object()->Size().x / _ratio;
    return _maxHeight > 0 ? std::min(height, _maxHeight) : height;
}

void AspectRatioFitter::SetLayout(int axis)
{
    if (_mode == AspectMode::FitInParent || _mode == AspectMode::EnvelopeParent)
        FitToParent();
    else if (const float size = MinSize(axis); size >= 0)
        Object()->SetSizeWithCurrentAnchors(axis, size);
}

void AspectRatioFitter::FitToParent()
{
    const Vector2 room = Object()->Parent() ? Object()->Parent()->Size() : Screen::Size();
    // In a room of 400 by 200 with ratio 1, FitInParent takes the height and gives 200 by 200;
    // EnvelopeParent takes the width and gives 400 by 400.
    const bool takesFullWidth = (room.x < room.y * _ratio) == (_mode == AspectMode::FitInParent);
    const Vector2 size = takesFullWidth ? Vector2(room.x, room.x / _ratio) : Vector2(room.y * _ratio, room.y);
    // With stretched anchors, any change of the parent's size is a change of this rectangle, and is noticed.
    Object()->SetPlacement({0, 0}, {1, 1}, {}, size - room);
}

}
