#pragma once

#include "host/controls/Scrollbar.h"

#include <deque>

namespace Quorvane {

/// Lets the pointer move a content about in its parent, the viewport. It gets the drags that begin on any graphic
/// below its object, so a view with gaps needs a graphic of its own.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quorvane::SceneObject* content READ Content WRITE SetContent)
    Q_PROPERTY(bool horizontal READ IsHorizontal WRITE SetHorizontal)
    Q_PROPERTY(bool vertical READ IsVertical WRITE SetVertical)
    Q_PROPERTY(MovementType movementType READ GetMovementType WRITE SetMovementType)
    Q_PROPERTY(bool inertia MEMBER _inertia)
    Q_PROPERTY(Quorvane::Scrollbar* horizontalScrollbar READ HorizontalScrollbar WRITE SetHorizontalScrollbar)
    Q_PROPERTY(Quorvane::Scrollbar* verticalScrollbar READ VerticalScrollbar WRITE SetVerticalScrollbar)
    Q_PROPERTY(bool autoHideScrollbars MEMBER _autoHideScrollbars)
    Q_PROPERTY(float verticalNormalizedPosition READ VerticalNormalizedPosition WRITE SetVerticalNormalizedPosition)

public:
    enum class MovementType { Unrestricted, Elastic, Clamped };
    Q_ENUM(MovementType)

    SceneObject* Content() const { return _content; }
    void SetContent(SceneObject* content) { _content = content; }
    SceneObject* Viewport() const { return _content ? _content->Parent() : nullptr; }

    bool IsHorizontal() const { return _axes[0].scrolls; }
    void SetHorizontal(bool scrolls) { _axes[0].scrolls = scrolls; }
    bool IsVertical() const { return _axes[1].scrolls; }
    void SetVertical(bool scrolls) { _axes[1].scrolls = scrolls; }
    MovementType GetMovementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }

    Scrollbar* HorizontalScrollbar() const { return _axes[0].bar; }
    void SetHorizontalScrollbar(Scrollbar* bar) { SetScrollbar(0, bar); }
    Scrollbar* VerticalScrollbar() const { return _axes[1].bar; }
    void SetVerticalScrollbar(Scrollbar* bar) { SetScrollbar(1, bar); }

    /// 0 shows the content's left or lower end, and 1 the other. A content that fits counts as being at the top left.
    Vector2 NormalizedPosition() const { return {NormalizedPosition(0), NormalizedPosition(1)}; }
    float NormalizedPosition(int axis) const;
    /// Stops the movement along that axis. A drag that is under way goes on from the new place.
    void SetNormalizedPosition(int axis, float position);
    void SetNormalizedPosition(Vector2 position);
    float VerticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }
    /// Scrolls something in the content that is not all in sight to the middle of the viewport, as far as the content
    /// goes.
    void BringIntoView(const SceneObject& part);
    /// Raised with the normalized position, at most once a frame.
    Signal<Vector2>& OnValueChanged() { return _valueChanged; }

    /// Of the content, in units a second. It dies away unless it is set again.
    Vector2 Velocity() const { return {_axes[0].velocity, _axes[1].velocity}; }
    void SetVelocity(Vector2 velocity);
    bool IsDragging() const { return _dragging; }

    void OnInitializePotentialDrag(PointerEventData& pointer) override;
    void OnBeginDrag(PointerEventData& pointer) override;
    void OnDrag(PointerEventData& pointer) override;
    void OnEndDrag(PointerEventData& pointer) override;
    void OnScroll(PointerEventData& pointer) override;

protected:
    /// Brings the bounds and the scroll bars up to date with the content.
    void Synchronize();

    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    /// Where the content was when the drag began.
    Vector2 _contentStartPosition;
    /// In the viewport, and widened to at least its size.
    Rect _contentBounds;

private:
    struct Axis {
        bool scrolls = true;
        Ref<Scrollbar> bar;
        float velocity = 0;
    };

    struct Sample {
        Clock::Instant time;
        Vector2 point;
    };

    void SetScrollbar(int axis, Scrollbar* bar);
    /// Puts a content that fits its viewport back in place at once, where the next update would.
    void PutBackWhatFits();
    Rect MeasureContent() const;
    /// By how much the content is larger than the viewport.
    float HiddenLength(int axis) const;
    bool CanScroll(int axis) const;
    /// The move that brings the content back within its ends.
    float WayBack(int axis) const;
    void MoveContent(int axis, float distance);
    void Coast(int axis, float seconds);
    void TrackVelocity(const PointerEventData& pointer);

    Signal<Vector2> _valueChanged;
    Ref<SceneObject> _content;
    std::array<Axis, 2> _axes;
    std::deque<Sample> _recentPoints;
    Vector2 _pointerStart;
    Vector2 _reportedPosition{0, 1};
    MovementType _movementType = MovementType::Elastic;
    bool _inertia = true;
    bool _autoHideScrollbars = true;
    bool _dragging = false;
};

}
