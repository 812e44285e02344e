/*
 * Records sizes and scroll position late in each frame. When the content's rectangle changes, it
 * turns the recorded position into a distance from the held end, and that into a position for the
 * new size.
 */
#include "ui/kit/fitting/ScrollRectPositionTracker.h"

namespace Quorvane::Veltaro {

Vector2 ScrollRectPositionTracker::Alignment() const
{
    return {static_cast<float>(_horizontalAlignment), static_cast<float>(_verticalAlignment)};
}

void ScrollRectPositionTracker::OnUpdate()
{
    if (std::exchange(_isDirty, false))
        UpdatePosition();
}

void ScrollRectPositionTracker::OnLateUpdate()
{
    // While an update is pending, the old sizes must survive, or UpdatePosition would see no
    // change.
    if (!_isDirty)
        Record();
}

void ScrollRectPositionTracker::OnRectChanged()
{
    if (_delayPositioning)
        _isDirty = true;
    else
        UpdatePosition();
}

void ScrollRectPositionTracker::Record()
{
    if (!_scroll)
        return;
    _previousSize = _scroll->Content()->Size();
    _previousViewportSize = _scroll->Viewport()->Size();
    _previousNormalizedPosition = _scroll->NormalizedPosition();
}

void ScrollRectPositionTracker::UpdatePosition()
{
    if (!_scroll)
        return;
    const Vector2 size = _scroll->Content()->Size();
    for (const int axis : {0, 1}) {
        const float alignment = Alignment()[axis];
        if (alignment == 0 || size[axis] == _previousSize[axis])
            continue;
        // Applying it twice gives the position back, so it serves both ways.
        const auto fromHeldEnd = [alignment](float position) { return alignment > 0 ? position : 1 - position; };
        // At least 1, so that a content no larger than its viewport causes no division by zero.
        const float hiddenBefore = std::max(1.0f, (_previousSize - _previousViewportSize)[axis]);
        const float hidden = std::max(1.0f, (size - _scroll->Viewport()->Size())[axis]);
        // Held at the bottom, a content of 1000 in a viewport of 400 at position 0.5 is 300 from
        // the end. Grown to 1300 it hides 900, so the position becomes a third.
        const float distance = fromHeldEnd(_previousNormalizedPosition[axis]) * hiddenBefore;
        _scroll->SetNormalizedPosition(axis, fromHeldEnd(distance / hidden));
    }
    Record();
}

}
