#include "ui/kit/input/SlideController.h"

#include "foundation/extensions/ComponentExtensions.h"
#include "foundation/logging/LogExtensions.h"
#include "host/app/Screen.h"
#include "host/controls/ScrollRect.h"
#include "ui/kit/input/BackKey.h"

namespace Quorvane::Veltaro {
namespace {

constexpr float ReferenceResolutionY = 1920;
/// Below this, a panel counts as folded.
constexpr float RaisedPixels = 1;
/// What a scroll view has left to show, below which it counts as being at its end.
constexpr float ScrolledPixels = 1;

}

void SlideController::OnResolutionChanged()
{
    const float scale = Screen::Size().y / ReferenceResolutionY;
    const float diff = 1 - scale;
    const float offset = diff > 0 ? scale - diff : diff;
    _scaledThreshold = scale * _dragThreshold;
    _scaledBorderTop = scale * _borderTop - offset * _borderBottom;
    _scaledBorderBottom = scale * _borderBottom - 0.5f * offset * _borderBottom;
    LogInfoFormat(this, "diff: {0} offset: {1}", diff, offset);
    LogInfoFormat(this, "scaleY : {0}", scale);
    LogInfoFormat(this, "_scaledBorderTop: {0} , _scaledBorderBottom: {1}", _scaledBorderTop, _scaledBorderBottom);
    _animation.Stop();
    SetHeight(RestingHeight());
}

void SlideController::OnCreate()
{
    _backKey = BackKeyTarget::AddTo(*Object(), BackKeyTarget::Kind::Opened, [this] { Fold(false); });
    OnResolutionChanged();
}

void SlideController::SetHeight(float height)
{
    Object()->SetAnchoredPosition({Object()->AnchoredPosition().x, height});
    if (_backKey)
        _backKey->SetEnabled(height > _scaledBorderBottom + RaisedPixels);
}

void SlideController::OnBeginDrag(PointerEventData& pointer)
{
    LogDebug(this, "Begin of a drag");
    Object()->SetSiblingIndex(static_cast<int>(Object()->Parent()->Children().size()) - 1);
    // A flick may be over with the very move that makes it a drag.
    _lastPointerPosition = pointer.pressPosition;
    _isDragging = true;
}

void SlideController::OnDrag(PointerEventData& pointer)
{
    if (!_isDragging || _animation.IsRunning())
        return;
    const float dy = pointer.position.y - _lastPointerPosition.y;
    LogDebugFormat(this, "Dragged by {0}", dy);
    if (_isFoldedOut && dy <= -_scaledThreshold) {
        Fold(false);
    } else if (dy >= _scaledThreshold) {
        Fold(true);
    } else if (const float height = Height() + dy; _scaledBorderBottom < height && height < _scaledBorderTop) {
        SetHeight(height);
        _lastPointerPosition = pointer.position;
    }
}

bool SlideController::LeavesDragTo(const ScrollRect& view, Vector2 drag) const
{
    if (!_isFoldedOut || _animation.IsRunning() || !view.IsVertical() || !view.Viewport())
        return false;
    const float hidden = view.Content()->Size().y - view.Viewport()->Size().y;
    // A drag up brings what lies below, and there is some until the view is at its lower end, 0.
    const float position = view.NormalizedPosition(1);
    return hidden * (drag.y > 0 ? position : 1 - position) >= ScrolledPixels;
}

void SlideController::Fold(bool out)
{
    _isFoldedOut = out;
    _isDragging = false;
    _animation = AnimateFloat(this, Height(), RestingHeight(), _animDuration, [this](float y) { SetHeight(y); });
    // What shows of a folded panel is its head, and that must be the start of it, not a cut through the middle.
    if (!out) {
        for (ScrollRect* scroll : Object()->GetComponentsInChildren<ScrollRect>()) {
            scroll->SetVelocity({});
            scroll->SetVerticalNormalizedPosition(1);
        }
    }
    (out ? OnFoldOut : OnFoldIn)();
}

void SlideHandle::OnPointerClick(PointerEventData&)
{
    if (auto* panel = Object()->GetComponentInParent<SlideController>())
        panel->Fold(!panel->IsFoldedOut());
}

}
