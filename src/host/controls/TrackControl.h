#pragma once

#include "host/controls/Selectable.h"
#include "host/core/Signal.h"

namespace Quorvane {

/// Base of the controls whose handle is dragged along a track, which is the handle's parent.
class TrackControl : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It is only a base.")
    Q_PROPERTY(float value READ Value WRITE SetValue NOTIFY valueChanged)
    Q_PROPERTY(Direction direction MEMBER _direction)
    Q_PROPERTY(Quorvane::SceneObject* handle READ Handle WRITE SetHandle)

public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    Q_ENUM(Direction)

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    Signal<float>& OnValueChanged() { return _valueChanged; }

    SceneObject* Handle() const { return _handle; }
    void SetHandle(SceneObject* handle) { _handle = handle; }

    void OnPointerDown(PointerEventData& pointer) override;
    void OnInitializePotentialDrag(PointerEventData& pointer) override { pointer.useDragThreshold = false; }
    void OnDrag(PointerEventData& pointer) override;

Q_SIGNALS:
    void valueChanged();

protected:
    virtual float Constrain(float value) const = 0;
    /// The value at which the handle's middle lies at that fraction of the track.
    virtual float ValueAt(float fraction) const = 0;
    virtual void ShowValue() = 0;

    /// Anchors a part between two fractions of its parent, counted in the control's direction.
    void Span(SceneObject* part, float from, float to) const;

    void OnEnable() override;

private:
    int Axis() const { return _direction >= Direction::BottomToTop ? 1 : 0; }
    bool IsReversed() const { return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom; }

    Signal<float> _valueChanged;
    Ref<SceneObject> _handle;
    /// From the pointer to the handle's middle, so that a handle grabbed off centre does not jump.
    Vector2 _grip;
    float _value = 0;
    Direction _direction = Direction::LeftToRight;
};

}
