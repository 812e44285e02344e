/*
 * Turns presses and drags along a track into a value. A press grips the handle or, outside it,
 * moves the handle at once through OnDrag, which turns the pointer's position into a fraction and
 * passes the result of ValueAt to SetValue. Subclasses supply the limits and the display.
 */
#include "host/controls/TrackControl.h"

namespace Quorvane {

void TrackControl::SetValue(float value)
{
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compared after constraining: SetValue(3) on a slider already at its maximum of 1 raises
    // nothing.
    if (_value != before)
        _valueChanged(_value);
}

void TrackControl::SetValueWithoutNotify(float value)
{
    if (std::isnan(value))
        return;
    // A template may set the value before the range.
    const float before = std::exchange(_value, Object() ? Constrain(value) : value);
    if (Object())
        ShowValue();
    if (_value != before)
        Q_EMIT valueChanged();
}

void TrackControl::OnPointerDown(PointerEventData& pointer)
{
    Selectable::OnPointerDown(pointer);
    _grip = {};
    if (_handle && _handle->LocalRect().Contains(_handle->WorldToLocal(pointer.position)))
        _grip = _handle->LocalToWorld(_handle->LocalRect().Center()) - pointer.position;
    else
        OnDrag(pointer);
}

void TrackControl::OnDrag(PointerEventData& pointer)
{
    const SceneObject* track = _handle ? _handle->Parent() : Object();
    const float length = track->Size()[Axis()];
    if (!IsInteractable() || length <= 0)
        return;
    // On a track from -100 to 100, a local position of -50 gives 50 / 200 = 0.25, or 0.75 when
    // reversed.
    const float fraction = (track->WorldToLocal(pointer.position + _grip) - track->LocalRect().Min())[Axis()] / length;
    SetValue(ValueAt(IsReversed() ? 1 - fraction : fraction));
}

void TrackControl::Span(SceneObject* part, float from, float to) const
{
    if (!part)
        return;
    Vector2 min = part->AnchorMin();
    Vector2 max = part->AnchorMax();
    // Reversing also swaps the ends, which keeps them in order: 0 to 0.3 becomes 0.7 to 1.
    min[Axis()] = IsReversed() ? 1 - to : from;
    max[Axis()] = IsReversed() ? 1 - from : to;
    part->SetPlacement(min, max, part->AnchoredPosition(), part->SizeDelta());
}

void TrackControl::OnEnable()
{
    Selectable::OnEnable();
    // Constrains and shows a value that was stored before the object was there.
    SetValueWithoutNotify(_value);
}

}
