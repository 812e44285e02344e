/*
 * Slides an object by shifting both its anchors along one axis. The constructor turns side and
 * distance into a full offset, Start records the resting anchors, and UpdateState places the
 * object between the two.
 */
#include "ui/framework/animations/Move.h"

#include "host/core/Exception.h"

namespace Quorvane::SveldLayout {
namespace {

Vector2 Towards(Move::Direction side)
{
    switch (side) {
    case Move::Direction::Right:
        return {1, 0};
    case Move::Direction::Top:
        return {0, 1};
    case Move::Direction::Left:
        return {-1, 0};
    case Move::Direction::Bottom:
        return {0, -1};
    }
    throw ArgumentException("Unknown move direction.");
}

}

Move::Move(Direction side, float maxDistance, TransitionDirection direction, float duration, float delay, Ease easing)
    : BaseLayoutAnimation(direction, duration, delay, easing)
    , _side(side)
    , _fullOffset(Towards(side) * maxDistance)
{
}

void Move::Start(SceneObject* transitionObject)
{
    if (!transitionObject)
        throw Exception("Move Transition can only applied to objects with a RectTransform.");
    // Recorded before the base class starts, because UpdateState measures from these anchors.
    _originalAnchorMin = transitionObject->AnchorMin();
    _originalAnchorMax = transitionObject->AnchorMax();
    BaseLayoutAnimation::Start(transitionObject);
}

void Move::UpdateState(SceneObject& object, float amount)
{
    // At amount 1 the offset is zero and the object rests; with a full offset of (1, 0), amount
    // 0.25 leaves (0.75, 0).
    const Vector2 offset = _fullOffset * (1 - amount);
    object.SetPlacement(
        _originalAnchorMin + offset, _originalAnchorMax + offset, object.AnchoredPosition(), object.SizeDelta());
}

}
