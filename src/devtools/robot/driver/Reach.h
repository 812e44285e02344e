#pragma once

#include "host/scene/SceneObject.h"

/// What a finger can get at. All points are world points.
namespace Quorvane::Veltaro::Reach {

/// The point at a share of the object's width and height, from its lower left corner.
Vector2 PointOf(const SceneObject& object, Vector2 share = {0.5f, 0.5f});

/// Whether a tap at the point would operate the object: a control in it, or the one that it is part of.
bool Operates(const SceneObject& object, Vector2 point);

struct Swipe {
    Vector2 from;
    Vector2 to;
};

/// The drag that brings the point nearer to the middle of a scroll view around the object. Absent when it is as near
/// as it gets, and while the view is covered.
std::optional<Swipe> SwipeTowards(const SceneObject& object, Vector2 point);

}
