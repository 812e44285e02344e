#include "host/controls/ScrollRect.h"

#include "host/app/Screen.h"
#include "host/frames/FrameLoop.h"
#include "host/input/Dispatch.h"

#include <QEasingCurve>

namespace Quorvane {
namespace {

constexpr float GlideSeconds = 2.5f;
constexpr float SpringSeconds = 0.6f;
constexpr std::chrono::milliseconds VelocityWindow(100);
// In units, and units a second.
constexpr float NegligibleLength = 0.5f;
constexpr float RestingSpeed = 10;
// In screen heights, and screen heights a second.
constexpr float WheelStep = 0.08f;
constexpr float RacingSpeed = 0.25f;
constexpr float TopSpeed = 5;

/// The share of a remaining way that is covered in `seconds`. This curve looks the same from each of its points, so
/// a movement needs no memory of its start, and can be redirected in any frame.
float Eased(float seconds, float duration)
{
    static const QEasingCurve curve(QEasingCurve::OutExpo);
    return static_cast<float>(curve.valueForProgress(seconds / duration));
}

/// How far a glide goes for each unit of its speed: the inverse of the curve's first slope.
constexpr float GlideReach = GlideSeconds / (10 * std::numbers::ln2_v<float>);

/// How far the content gives when it is pulled that far beyond its end.
float Stretch(float pull, float viewLength)
{
    return viewLength > 0 ? pull / (2 + 2 * std::abs(pull) / viewLength) : 0;
}

}

float ScrollRect::NormalizedPosition(int axis) const
{
    const float hidden = HiddenLength(axis);
    if (hidden == 0)
        return static_cast<float>(axis);
    return (Viewport()->LocalRect().Min() - MeasureContent().Min())[axis] / hidden;
}

void ScrollRect::SetNormalizedPosition(int axis, float position)
{
    const float distance = (NormalizedPosition(axis) - position) * HiddenLength(axis);
    if (!Viewport() || !std::isfinite(distance))
        return;
    MoveContent(axis, distance);
    _contentStartPosition[axis] += distance;
    _axes[axis].velocity = 0;
}

void ScrollRect::SetNormalizedPosition(Vector2 position)
{
    for (int axis : {0, 1})
        SetNormalizedPosition(axis, position[axis]);
}

void ScrollRect::BringIntoView(const SceneObject& part)
{
    if (!Viewport())
        return;
    const Rect view = Viewport()->LocalRect();
    const auto corners = part.WorldCorners();
    Vector2 low = Viewport()->WorldToLocal(corners[0]);
    Vector2 high = low;
    for (const Vector2 corner : corners) {
        const Vector2 local = Viewport()->WorldToLocal(corner);
        low = {std::min(low.x, local.x), std::min(low.y, local.y)};
        high = {std::max(high.x, local.x), std::max(high.y, local.y)};
    }
    for (int axis : {0, 1}) {
        if (!CanScroll(axis) || (low[axis] >= view.Min()[axis] && high[axis] <= view.Max()[axis]))
            continue;
        // What lies around it, such as a word that a field comes to show beneath it, is in sight too.
        const float before = _content->AnchoredPosition()[axis];
        MoveContent(axis, view.Center()[axis] - (low[axis] + high[axis]) / 2);
        MoveContent(axis, WayBack(axis));
        _contentStartPosition[axis] += _content->AnchoredPosition()[axis] - before;
        _axes[axis].velocity = 0;
    }
}

void ScrollRect::SetVelocity(Vector2 velocity)
{
    for (int axis : {0, 1})
        _axes[axis].velocity = CanScroll(axis) ? velocity[axis] : 0;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& pointer)
{
    // A finger that catches a racing list does not mean the item that happens to be under it.
    if (Velocity().Magnitude() > RacingSpeed * Screen::Size().y)
        pointer.eligibleForClick = false;
    SetVelocity({});

    // A view with nothing to scroll must cost no tap, and no outer view its drag.
    if (!CanScroll(0) && !CanScroll(1)) {
        pointer.pointerDrag = Dispatch::FindDragReceiver(Object()->Parent());
        Dispatch::Send(pointer.pointerDrag, EventTriggerType::InitializePotentialDrag, pointer);
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& pointer)
{
    if (!Viewport())
        return;
    _dragging = true;
    _pointerStart = Viewport()->WorldToLocal(pointer.position);
    _contentStartPosition = _content->AnchoredPosition();
    _recentPoints.clear();
}

void ScrollRect::OnDrag(PointerEventData& pointer)
{
    if (!_dragging || !Viewport())
        return;
    const Vector2 target = _contentStartPosition + Viewport()->WorldToLocal(pointer.position) - _pointerStart;
    for (int axis : {0, 1}) {
        if (!CanScroll(axis))
            continue;
        MoveContent(axis, (target - _content->AnchoredPosition())[axis]);
        const float back = WayBack(axis);
        const float given = _movementType == MovementType::Elastic ? Stretch(back, Viewport()->Size()[axis]) : 0;
        MoveContent(axis, back - given);
    }
    TrackVelocity(pointer);
}

void ScrollRect::OnEndDrag(PointerEventData& pointer)
{
    if (std::exchange(_dragging, false) && _inertia && Viewport())
        TrackVelocity(pointer);
    else
        SetVelocity({});
}

void ScrollRect::OnScroll(PointerEventData& pointer)
{
    if (!CanScroll(0) && !CanScroll(1))
        return Dispatch::Bubble(Object()->Parent(), EventTriggerType::Scroll, pointer);

    Vector2 notches = pointer.scrollDelta * Vector2(1, -1);
    if (!CanScroll(1) && notches.x == 0)
        notches.x = -notches.y;
    SetVelocity({});
    for (int axis : {0, 1}) {
        if (CanScroll(axis)) {
            MoveContent(axis, notches[axis] * WheelStep * Screen::Size().y);
            MoveContent(axis, WayBack(axis));
        }
    }
}

void ScrollRect::Synchronize()
{
    if (!Viewport())
        return;
    _contentBounds = MeasureContent();
    for (int axis : {0, 1}) {
        Scrollbar* bar = _axes[axis].bar;
        if (!bar)
            continue;
        const bool overflows = HiddenLength(axis) > 0;
        bar->SetSize(overflows ? Viewport()->Size()[axis] / _contentBounds.size[axis] : 1);
        bar->SetValueWithoutNotify(NormalizedPosition(axis));
        if (_autoHideScrollbars)
            bar->Object()->SetActive(overflows);
    }
}

void ScrollRect::OnLateUpdate()
{
    for (int axis : {0, 1}) {
        if (!_dragging && _axes[axis].scrolls && Viewport())
            Coast(axis, FrameLoop::DeltaTime());
    }
    Synchronize();
    if (const Vector2 position = NormalizedPosition(); std::exchange(_reportedPosition, position) != position)
        _valueChanged(position);
}

void ScrollRect::OnEnable()
{
    // The layout that follows the frame's updates may shrink the content, as when a part of it closes; left where it
    // was until the next update, a content that now fits would be shown for a frame scrolled out of the view.
    FrameLoop::FrameEnded().Connect(this, [this] { PutBackWhatFits(); });
}

void ScrollRect::OnDisable()
{
    FrameLoop::FrameEnded().Disconnect(Owner(this));
    _dragging = false;
    SetVelocity({});
}

void ScrollRect::PutBackWhatFits()
{
    if (_dragging || !Viewport())
        return;
    bool isMoved = false;
    for (int axis : {0, 1}) {
        if (!_axes[axis].scrolls || CanScroll(axis))
            continue;
        if (const float back = WayBack(axis); back != 0) {
            MoveContent(axis, back);
            isMoved = true;
        }
    }
    if (isMoved)
        Synchronize();
}

void ScrollRect::SetScrollbar(int axis, Scrollbar* bar)
{
    if (Scrollbar* old = std::exchange(_axes[axis].bar, bar))
        old->OnValueChanged().Disconnect(this);
    if (bar)
        bar->OnValueChanged().Connect(this, [this, axis](float value) { SetNormalizedPosition(axis, value); });
}

Rect ScrollRect::MeasureContent() const
{
    const Vector2 view = Viewport()->Size();
    const Vector2 size(std::max(_content->Size().x, view.x), std::max(_content->Size().y, view.y));
    return {_content->LocalPosition() - size * _content->Pivot(), size};
}

float ScrollRect::HiddenLength(int axis) const
{
    const float hidden = Viewport() ? (_content->Size() - Viewport()->Size())[axis] : 0;
    return hidden > NegligibleLength ? hidden : 0;
}

bool ScrollRect::CanScroll(int axis) const
{
    return _axes[axis].scrolls && Viewport() && (HiddenLength(axis) > 0 || _movementType == MovementType::Unrestricted);
}

float ScrollRect::WayBack(int axis) const
{
    if (_movementType == MovementType::Unrestricted)
        return 0;
    const Rect view = Viewport()->LocalRect();
    const Rect content = MeasureContent();
    const float way = Mathf::Clamp(0, (view.Max() - content.Max())[axis], (view.Min() - content.Min())[axis]);
    // Rounding must not keep a still view moving.
    return std::abs(way) > 0.01f ? way : 0;
}

void ScrollRect::MoveContent(int axis, float distance)
{
    Vector2 position = _content->AnchoredPosition();
    position[axis] += distance;
    _content->SetAnchoredPosition(position);
}

void ScrollRect::Coast(int axis, float seconds)
{
    float& velocity = _axes[axis].velocity;
    if (velocity != 0) {
        const float share = Eased(seconds, GlideSeconds);
        MoveContent(axis, velocity * GlideReach * share);
        velocity *= 1 - share;
    }

    const float back = WayBack(axis);
    if (std::abs(velocity) < RestingSpeed || velocity * back < 0)
        velocity = 0;
    const bool springs = _movementType == MovementType::Elastic && CanScroll(axis) && std::abs(back) > NegligibleLength;
    MoveContent(axis, springs ? back * Eased(seconds, SpringSeconds) : back);
}

void ScrollRect::TrackVelocity(const PointerEventData& pointer)
{
    _recentPoints.push_back({pointer.time, Viewport()->WorldToLocal(pointer.position)});
    while (pointer.time - _recentPoints.front().time > VelocityWindow)
        _recentPoints.pop_front();

    const auto seconds = static_cast<float>(Clock::ToSeconds(pointer.time - _recentPoints.front().time));
    const Vector2 velocity =
        seconds > 0 ? (_recentPoints.back().point - _recentPoints.front().point) / seconds : Vector2();
    SetVelocity(velocity.Normalized() * std::min(velocity.Magnitude(), TopSpeed * Screen::Size().y));
}

}
