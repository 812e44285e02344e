/*
 * Turns anchors, pivot, size delta and anchored position into Qt geometry. The placement setters
 * store their values and end in Place, which works out size and position from the parent's size,
 * flips y for Qt and reports a changed size through OnResized. Scale and angle go through a
 * separate transform, which Place refreshes because the pivot's item coordinates depend on the
 * size.
 */
#include "host/scene/RectTransform.h"

#include "host/app/Screen.h"

#include <QMatrix4x4>

namespace Quorvane {

/// Qt's own scale is the same on both axes, and turns about nine fixed points only.
class PivotTransform : public QQuickTransform {
public:
    using QQuickTransform::QQuickTransform;

    void Set(QPointF pivot, Vector3 scale, float angle)
    {
        _matrix.setToIdentity();
        // A point meets these steps from last to first: pivot to the origin, scale, turn, and
        // back. Qt's y points down, so the negated angle turns positive degrees counter-clockwise.
        _matrix.translate(QVector3D(pivot));
        _matrix.rotate(-angle, 0, 0, 1);
        _matrix.scale(scale.x, scale.y);
        _matrix.translate(-QVector3D(pivot));
        update();
    }

    void applyTo(QMatrix4x4* matrix) const override { *matrix *= _matrix; }

private:
    QMatrix4x4 _matrix;
};

void RectTransform::SetPlacement(Vector2 anchorMin, Vector2 anchorMax, Vector2 anchoredPosition, Vector2 sizeDelta)
{
    _anchorMin = anchorMin;
    _anchorMax = anchorMax;
    _anchoredPosition = anchoredPosition;
    _sizeDelta = sizeDelta;
    Place();
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max)
{
    // With pivot 0.5, offsets of 10 and -30 on one axis give a size delta of -40 and an anchored
    // position of 10 - 20 = -10.
    SetPlacement(_anchorMin, _anchorMax, min + (max - min) * _pivot, max - min);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size)
{
    Vector2 delta = _sizeDelta;
    delta[axis] = size - ((_anchorMax - _anchorMin) * ParentRect().size)[axis];
    SetSizeDelta(delta);
}

void RectTransform::SetWorldPosition(Vector2 value)
{
    const auto inParent = [this](Vector2 point) {
        return Vector2(parentItem() ? parentItem()->mapFromScene(WorldToScene(point)) : WorldToScene(point));
    };
    // Mapping both points into the parent undoes the scale and turn of the ancestors. Only their
    // difference counts, with y flipped to point up again.
    SetAnchoredPosition(_anchoredPosition + (inParent(value) - inParent(WorldPosition())) * Vector2(1, -1));
}

void RectTransform::SetLocalScale(Vector3 value)
{
    if (std::exchange(_scale, value) != value)
        ApplyScaleAndAngle();
}

void RectTransform::SetAngle(float degrees)
{
    if (std::exchange(_angle, degrees) != degrees)
        ApplyScaleAndAngle();
}

std::array<Vector2, 4> RectTransform::LocalCorners() const
{
    const Vector2 min = LocalRect().Min();
    const Vector2 max = LocalRect().Max();
    return {min, {min.x, max.y}, max, {max.x, min.y}};
}

std::array<Vector2, 4> RectTransform::WorldCorners() const
{
    auto corners = LocalCorners();
    for (Vector2& corner : corners)
        corner = LocalToWorld(corner);
    return corners;
}

QPointF RectTransform::LocalToItem(Vector2 point) const
{
    return {point.x - LocalRect().Min().x, LocalRect().Max().y - point.y};
}

Vector2 RectTransform::ItemToLocal(QPointF point) const
{
    return QPointF(point.x() + LocalRect().Min().x, LocalRect().Max().y - point.y());
}

QPointF RectTransform::WorldToScene(Vector2 point)
{
    return {point.x, Screen::Size().y - point.y};
}

void RectTransform::Place()
{
    const Vector2 parentSize = ParentRect().size;
    const Vector2 oldSize = std::exchange(_size, (_anchorMax - _anchorMin) * parentSize + _sizeDelta);
    const Vector2 lowerLeft = PivotInParent() - _size * _pivot;
    // In a parent 100 high, a lower edge at 5 and a height of 90 put Qt's top edge at 100 - 5 - 90
    // = 5.
    setPosition({lowerLeft.x, parentSize.y - lowerLeft.y - _size.y});
    setSize({_size.x, _size.y});
    if (_transform)
        ApplyScaleAndAngle();
    // Children are placed by the parent's size alone, so a mere move need not reach them.
    if (_size != oldSize)
        OnResized();
}

void RectTransform::Change(Vector2& field, Vector2 value)
{
    if (std::exchange(field, value) != value)
        Place();
}

Vector2 RectTransform::PivotInParent() const
{
    return (_anchorMin + (_anchorMax - _anchorMin) * _pivot) * ParentRect().size + _anchoredPosition;
}

void RectTransform::ApplyScaleAndAngle()
{
    // Made at the first change of scale or angle; until then Place has nothing to refresh.
    if (!_transform) {
        _transform = new PivotTransform(this);
        _transform->appendToItem(this);
    }
    _transform->Set(LocalToItem({}), _scale, _angle);
}

}
