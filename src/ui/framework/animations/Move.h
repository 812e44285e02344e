/*
 * Declares the sliding animation and eight ready-made factories, one for each pairing of a side
 * with appearing or disappearing. Calling a factory builds a new Move through its function
 * operator, so the constants hold no animation state themselves. The side names where the object
 * is displaced to, for both directions.
 */
#pragma once

#include "ui/framework/animations/BaseLayoutAnimation.h"

namespace Quorvane::SveldLayout {

/// Slides the object by its anchors. A distance of 1 is the width or height of the parent.
class Move : public BaseLayoutAnimation {
public:
    enum class Direction { Right, Top, Left, Bottom };

    /// Raises ArgumentException for a value that is no Direction.
    Move(Direction side, float maxDistance, TransitionDirection direction, float duration, float delay, Ease easing);

    /// Called like a function: Move::FromRight(), Move::ToLeft(0.3f).
    struct Factory {
        Direction side;
        TransitionDirection direction;

        // With the default distance, FromRight() displaces an object anchored from 0 to 1
        // horizontally to 1 to 2, just past the parent's right edge.
        LayoutAnimationPtr operator()(float maxDistance = 1, float duration = DEFAULT_DURATION, float delay = 0,
            Ease easing = DEFAULT_EASING) const
        {
            return std::make_shared<Move>(side, maxDistance, direction, duration, delay, easing);
        }
    };

    static constexpr Factory FromRight{Direction::Right, TransitionDirection::Appear};
    static constexpr Factory FromTop{Direction::Top, TransitionDirection::Appear};
    static constexpr Factory FromLeft{Direction::Left, TransitionDirection::Appear};
    static constexpr Factory FromBottom{Direction::Bottom, TransitionDirection::Appear};
    static constexpr Factory ToRight{Direction::Right, TransitionDirection::Disappear};
    static constexpr Factory ToTop{Direction::Top, TransitionDirection::Disappear};
    static constexpr Factory ToLeft{Direction::Left, TransitionDirection::Disappear};
    static constexpr Factory ToBottom{Direction::Bottom, TransitionDirection::Disappear};

    Direction MoveDirection() const { return _side; }
    // While it slides, the object is not yet where it will rest, so it counts as revealed at the
    // end only.
    bool Reveals() const override { return HasEnded(); }
    void Start(SceneObject* transitionObject) override;

protected:
    void UpdateState(SceneObject& object, float amount) override;

private:
    Direction _side;
    Vector2 _fullOffset;
    // Written by Start and read by UpdateState, so Start has to come first. Starting again
    // overwrites them, so one Move serves one object at a time.
    Vector2 _originalAnchorMin;
    Vector2 _originalAnchorMax;
};

}
