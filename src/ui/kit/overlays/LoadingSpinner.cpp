#include "ui/kit/overlays/LoadingSpinner.h"

#include "foundation/values/EasingFunction.h"
#include "host/frames/FrameLoop.h"

namespace Quorvane::Veltaro {

void LoadingSpinner::OnUpdate()
{
    if (!_ring)
        return;
    _cycle += _speed * FrameLoop::DeltaTime();
    if (_cycle >= 1) {
        _cycle -= std::floor(_cycle);
        _ring->ApplyRotation(0);
    }

    // The arc's head travels one turn and the arc's length; its tail waits for that length, and then follows.
    const float length = std::abs(_maximumFill - _minimumFill);
    const float turns = length + 1;
    const float growth = length / turns;
    const float progress = EasingFunction::EaseInOutQuad(0, 1, _cycle);
    if (progress < growth) {
        _ring->SetFillAmount(Mathf::Lerp(_minimumFill, _maximumFill, progress / growth));
        return;
    }
    _ring->ApplyRotation(RadialFillWithBorders::TWO_PI * (turns * progress - length));
    if (progress > 1 / turns)
        _ring->SetFillAmount(Mathf::Lerp(_minimumFill, _maximumFill, (1 - progress) / growth));
}

}
