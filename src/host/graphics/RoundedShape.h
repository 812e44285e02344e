#pragma once

#include "host/graphics/Sprite.h"

namespace Quorvane {

/// A white rounded rectangle with smooth edges, drawn for the size at which it is shown.
struct RoundedShape {
    /// No more than half the shorter side counts, so a large radius makes a pill or a circle.
    float radius = 0;
    /// Above 0, only a band of this width inside the edge is drawn.
    float outline = 0;
    /// Above 0, the edge fades over this distance to either side, as a shadow does.
    float softness = 0;

    /// For a rectangle of `size` units. A sliced sprite holds little more than the four corners.
    SpritePtr Draw(Vector2 size, float pixelsPerUnit, bool sliced) const;

    constexpr RoundedShape operator*(float scale) const { return {radius * scale, outline * scale, softness * scale}; }
    constexpr bool operator==(const RoundedShape&) const = default;
};

}
