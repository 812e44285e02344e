#pragma once

#include "host/graphics/Sprite.h"

#include <functional>

/// Where the pieces of a sprite go in a rectangle.
namespace Quorvane::ImageMesh {

using AddPiece = std::function<void(Rect position, Rect uv)>;

struct Borders {
    Vector2 scale{1, 1};
    /// Borders that do not fit shrink on both axes alike. For sliced images only.
    bool keepAspect = false;
    bool fillCenter = true;
};

/// The largest part of `rect` that has the proportions of `size`, placed by the pivot.
Rect FitAspect(Rect rect, Vector2 size, Vector2 pivot);
/// The part of `rect` that the sprite's pixels take.
Rect WithoutPadding(Rect rect, const Sprite& sprite);

/// Shrinks the borders (left, bottom, right, top) to what the rectangle has room for.
Vector4 GetAdjustedBorders(Vector4 border, Rect rect, bool keepAspect, Vector2 textureSize);
void Slice(const Sprite& sprite, Rect rect, const Borders& borders, const AddPiece& add);
void Tile(const Sprite& sprite, Rect rect, const Borders& borders, const AddPiece& add);

/// The outline of the slice of the unit square that a hand sweeps from twelve o'clock, beginning at the middle.
std::vector<Vector2> Sector(float turns, bool clockwise);

}
