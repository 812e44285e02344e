#pragma once

#include "host/values/Vector.h"

#include <QQuickItem>

#include <array>

namespace Quorvane {

class PivotTransform;

/// A rectangle placed in its parent by anchors, a pivot and a size delta. A new one fills its parent.
///
/// Here y points up: local points count from the pivot, and world points are screen pixels from the lower left
/// corner. Qt's own geometry (x, y, width, height) follows from these values and is never set directly.
class RectTransform : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QPointF anchorMin READ AnchorMin WRITE SetAnchorMin)
    Q_PROPERTY(QPointF anchorMax READ AnchorMax WRITE SetAnchorMax)
    Q_PROPERTY(QPointF pivot READ Pivot WRITE SetPivot)
    Q_PROPERTY(QPointF sizeDelta READ SizeDelta WRITE SetSizeDelta)
    Q_PROPERTY(QPointF anchoredPosition READ AnchoredPosition WRITE SetAnchoredPosition)
    Q_PROPERTY(float angle READ Angle WRITE SetAngle)

public:
    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 value) { Change(_anchorMin, value); }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 value) { Change(_anchorMax, value); }
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 value) { Change(_pivot, value); }
    /// How much larger the rectangle is than the span of its anchors.
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 value) { Change(_sizeDelta, value); }
    /// Where the pivot lies, seen from the same point of the anchors' span.
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 value) { Change(_anchoredPosition, value); }
    /// Changes all four at once, so that components see no size in between.
    void SetPlacement(Vector2 anchorMin, Vector2 anchorMax, Vector2 anchoredPosition, Vector2 sizeDelta);

    /// The corners, seen from their anchors.
    Vector2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    Vector2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsets(Vector2 min, Vector2 max);

    Vector2 Size() const { return _size; }
    void SetSizeWithCurrentAnchors(int axis, float size);
    Rect LocalRect() const { return {-_size * _pivot, _size}; }

    /// Where the pivot lies, seen from the parent's pivot.
    Vector2 LocalPosition() const { return PivotInParent() + ParentRect().position; }
    void SetLocalPosition(Vector2 value) { SetAnchoredPosition(_anchoredPosition + value - LocalPosition()); }
    Vector2 WorldPosition() const { return LocalToWorld({}); }
    void SetWorldPosition(Vector2 value);

    Vector3 LocalScale() const { return _scale; }
    void SetLocalScale(Vector3 value);
    /// Degrees, counter-clockwise about the pivot.
    float Angle() const { return _angle; }
    void SetAngle(float degrees);

    Vector2 LocalToWorld(Vector2 point) const { return SceneToWorld(mapToScene(LocalToItem(point))); }
    Vector2 WorldToLocal(Vector2 point) const { return ItemToLocal(mapFromScene(WorldToScene(point))); }
    /// Lower left, upper left, upper right, lower right.
    std::array<Vector2, 4> LocalCorners() const;
    std::array<Vector2, 4> WorldCorners() const;

    /// The way to and from Qt's item and scene coordinates, for the host's own adapters.
    QPointF LocalToItem(Vector2 point) const;
    Vector2 ItemToLocal(QPointF point) const;
    static QPointF WorldToScene(Vector2 point);
    static Vector2 SceneToWorld(QPointF point) { return WorldToScene(point); }

protected:
    /// Works out the geometry anew.
    void Place();

private:
    virtual Rect ParentRect() const = 0;
    virtual void OnResized() = 0;

    void Change(Vector2& field, Vector2 value);
    Vector2 PivotInParent() const;
    void ApplyScaleAndAngle();

    Vector2 _anchorMin{0, 0};
    Vector2 _anchorMax{1, 1};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta;
    Vector2 _anchoredPosition;
    Vector2 _size;
    Vector3 _scale{1, 1, 1};
    float _angle = 0;
    PivotTransform* _transform = nullptr;
};

}
