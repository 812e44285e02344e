#pragma once

#include "host/values/Vector.h"

#include <algorithm>
#include <limits>

namespace Quorvane::ShapeMatching {

/// The smallest axis-aligned rectangle around the points added so far.
struct Box {
    Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 max = -min;

    static Box Around(Vector2 a, Vector2 b) { return Box{a, a}.Add(b); }
    static Box Around(auto&& points)
    {
        Box box;
        for (const Vector2 point : points)
            box.Add(point);
        return box;
    }

    Box& Add(Vector2 point)
    {
        min = {std::min(min.x, point.x), std::min(min.y, point.y)};
        max = {std::max(max.x, point.x), std::max(max.y, point.y)};
        return *this;
    }

    Box Grown(float margin) const { return {min - Vector2(margin, margin), max + Vector2(margin, margin)}; }
    bool Overlaps(const Box& other) const
    {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    Rect ToRect() const { return min.x <= max.x ? Rect::FromCorners(min, max) : Rect(); }
};

}
