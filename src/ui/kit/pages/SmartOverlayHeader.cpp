/*
 * Each frame turns the scroll position into viewport heights and moves the bar's pivot a limited
 * step towards its outer or inner value, running the callbacks whose pivots it passes.
 */
#include "ui/kit/pages/SmartOverlayHeader.h"

#include "host/frames/FrameLoop.h"

namespace Quorvane::Veltaro {

void SmartOverlayHeader::OnUpdate()
{
    if (!_scrollRect || !_scrollRect->Viewport())
        return;
    const float viewport = _scrollRect->Viewport()->Size().y;
    const float hidden = _scrollRect->Content()->Size().y - viewport;
    // With content of 3000, a viewport of 1000 and position 0.75, this is 0.25 * 2000 / 1000 =
    // 0.5.
    const float scrolled = (1 - _scrollRect->NormalizedPosition(1)) * hidden / viewport;
    if (hidden <= 0 || scrolled <= _viewportScrollStart)
        MoveTowards(_pivotOutside);
    else if (scrolled >= _viewportScrollEnd)
        MoveTowards(_pivotInside);
}

void SmartOverlayHeader::MoveTowards(float target)
{
    const float from = Object()->Pivot().y;
    if (Mathf::Approximately(from, target))
        return;
    const float step = _speed * FrameLoop::DeltaTime();
    const float to = Mathf::Clamp(target, from - step, from + step);
    Object()->SetPivot({Object()->Pivot().x, to});

    // Iterates over a copy, so a callback may register further events. A pivot equal to the start
    // is skipped, having been reached in an earlier step.
    for (const auto events = to > from ? _appearing : _disappearing; const auto& [pivot, callback] : events) {
        if (pivot != from && pivot >= std::min(from, to) && pivot <= std::max(from, to))
            callback();
    }
}

}
