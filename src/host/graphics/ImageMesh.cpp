/*
 * Cuts rectangles into pieces with matching texture coordinates, so that a sprite's borders stay
 * apart from a middle that stretches or repeats. Slice and Tile convert the borders to units,
 * adjust them to the rectangle, divide both axes into bands and hand the combinations to the
 * caller's callback. In borders and paddings, index axis is the low side and axis + 2 the high
 * side. The remaining functions fit a rectangle to a sprite or outline a radial fill.
 */
#include "host/graphics/ImageMesh.h"

namespace Quorvane::ImageMesh {
namespace {

/// Along one axis. Smaller tiles grow, so that a tiny scale cannot stall the frame.
constexpr float MaxTiles = 256;

/// A stretch of one axis, with the texture coordinates of its ends.
struct Span {
    float from;
    float to;
    float uvFrom;
    float uvTo;
};

/// The two borders of one axis, and what lies between them.
struct Bands {
    Span first;
    Span middle;
    Span last;
};

Bands Divide(const Sprite& sprite, Rect rect, Vector4 border, Vector4 padding, int axis)
{
    const Rect outer = sprite.OuterUv();
    const Rect inner = sprite.InnerUv();
    const float min = rect.Min()[axis];
    const float max = rect.Max()[axis];
    // On an axis from 0 to 100, with borders of 10 and 20 and a low padding of 2, the bands are 2
    // to 10, 10 to 80 and 80 to 100. Padding trims only the outer ends.
    const Span middle{min + border[axis], max - border[axis + 2], inner.Min()[axis], inner.Max()[axis]};
    return {{min + padding[axis], middle.from, outer.Min()[axis], middle.uvFrom}, middle,
        {middle.to, max - padding[axis + 2], middle.uvTo, outer.Max()[axis]}};
}

/// The last tile is cut, with its texture coordinates.
std::vector<Span> Repeat(Span span, float tile)
{
    const float length = span.to - span.from;
    // A length of 100 with tiles of 30 gives three whole tiles and one of 10, which takes a third
    // of the texture span. A tile of zero or less is replaced by one that fills the span.
    tile = tile > 0 ? std::max(tile, length / MaxTiles) : length;
    std::vector<Span> tiles;
    for (float index = 0; length > 0 && index * tile < length; ++index) {
        const float from = span.from + index * tile;
        const float to = std::min(from + tile, span.to);
        tiles.push_back({from, to, span.uvFrom, Mathf::Lerp(span.uvFrom, span.uvTo, (to - from) / tile)});
    }
    return tiles;
}

void Add(const AddPiece& add, Span x, Span y)
{
    add(Rect::FromCorners({x.from, y.from}, {x.to, y.to}), Rect::FromCorners({x.uvFrom, y.uvFrom}, {x.uvTo, y.uvTo}));
}

Vector4 Scaled(Vector4 border, Vector2 scale)
{
    return {border.x * scale.x, border.y * scale.y, border.z * scale.x, border.w * scale.y};
}

}

Rect FitAspect(Rect rect, Vector2 size, Vector2 pivot)
{
    if (size.x <= 0 || size.y <= 0)
        return rect;
    const Vector2 fitted = size * std::min(rect.size.x / size.x, rect.size.y / size.y);
    return {rect.position + (rect.size - fitted) * pivot, fitted};
}

Rect WithoutPadding(Rect rect, const Sprite& sprite)
{
    const Vector2 scale = rect.size / Vector2(Mathf::Round(sprite.Size().x), Mathf::Round(sprite.Size().y));
    const Vector4 padding = Scaled(sprite.Padding(), scale);
    return Rect::FromCorners(rect.Min() + Vector2(padding.x, padding.y), rect.Max() - Vector2(padding.z, padding.w));
}

Vector4 GetAdjustedBorders(Vector4 border, Rect rect, bool keepAspect, Vector2 textureSize)
{
    float factor = 1;
    for (int axis = 0; axis < 2; ++axis) {
        const float room = std::max(rect.size[axis], 0.0f);
        const float sum = border[axis] + border[axis + 2];
        // Borders of 30 and 30 in a room of 40 shrink to 20 and 20. With keepAspect, the tighter
        // axis sets one factor for both.
        if (room < sum && keepAspect) {
            factor = std::min(factor, room / sum);
        } else if (room < sum) {
            border[axis] *= room / sum;
            border[axis + 2] *= room / sum;
        } else if (sum == 0 && keepAspect && textureSize[axis] > 0) {
            // Without borders on this axis, the factor is what makes the texture fill the room,
            // and it may exceed 1. A texture height of 50 in a room of 100 doubles side borders of
            // 10 and 10, but a width of 30 caps the factor at 1.5.
            const int other = 1 - axis;
            const float otherSum = border[other] + border[other + 2];
            factor = room / textureSize[axis];
            if (otherSum > 0 && otherSum * factor > rect.size[other])
                factor = rect.size[other] / otherSum;
        }
    }
    return border * factor;
}

void Slice(const Sprite& sprite, Rect rect, const Borders& borders, const AddPiece& add)
{
    const float unit = 1 / sprite.PixelsPerUnit();
    Vector4 border = Scaled(sprite.Border(), borders.scale) * unit;
    border = GetAdjustedBorders(border, rect, borders.keepAspect, borders.scale * sprite.TextureRect().size);
    // The first call may have enlarged the borders. This one fits each axis by itself, so that the
    // borders do not overlap in the middle.
    border = GetAdjustedBorders(border, rect, false, {});

    const Bands x = Divide(sprite, rect, border, sprite.Padding() * unit, 0);
    const Bands y = Divide(sprite, rect, border, sprite.Padding() * unit, 1);
    for (const Span* column : {&x.first, &x.middle, &x.last}) {
        for (const Span* row : {&y.first, &y.middle, &y.last}) {
            if (borders.fillCenter || column != &x.middle || row != &y.middle)
                Add(add, *column, *row);
        }
    }
}

void Tile(const Sprite& sprite, Rect rect, const Borders& borders, const AddPiece& add)
{
    const float unit = 1 / sprite.PixelsPerUnit();
    const Vector4 pixels = sprite.Border();
    // Only the part between the borders repeats: 64 pixels with borders of 12 and 12, at 2 pixels
    // per unit and a scale of 1, make tiles of 20 units.
    const Vector2 tile = (sprite.Size() - Vector2(pixels.x + pixels.z, pixels.y + pixels.w)) * unit * borders.scale;
    const Vector4 border = Scaled(GetAdjustedBorders(pixels * unit, rect, false, {}), borders.scale);

    const Bands x = Divide(sprite, rect, border, {}, 0);
    const Bands y = Divide(sprite, rect, border, {}, 1);
    const std::vector<Span> columns = Repeat(x.middle, tile.x);
    const std::vector<Span> rows = Repeat(y.middle, tile.y);
    const auto addAll = [&add](const std::vector<Span>& xs, const std::vector<Span>& ys) {
        for (const Span& row : ys) {
            for (const Span& column : xs)
                Add(add, column, row);
        }
    };

    if (borders.fillCenter)
        addAll(columns, rows);
    if (!sprite.HasBorder())
        return;
    addAll({x.first, x.last}, rows);
    for (const Span& column : columns)
        addAll({column}, {y.first, y.last});
    addAll({x.first, x.last}, {y.first, y.last});
}

std::vector<Vector2> Sector(float turns, bool clockwise)
{
    constexpr Vector2 Middle(0.5f, 0.5f);
    const auto onEdge = [&](float turn) {
        const Vector2 hand(std::sin(2 * Mathf::Pi * turn) * (clockwise ? 1.0f : -1.0f), std::cos(2 * Mathf::Pi * turn));
        // Dividing by the longer component moves the point from a circle onto the edge of the unit
        // square: an eighth of a turn clockwise lands on the corner (1, 1).
        return Middle + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
    };

    std::vector<Vector2> outline{Middle, onEdge(0)};
    // Each corner that is passed needs a point, or the outline would cut it off. For 0.3 turns
    // clockwise the points are the middle, (0.5, 1), (1, 1) and about (1, 0.34).
    for (float corner = 0.125f; corner < turns; corner += 0.25f)
        outline.push_back(onEdge(corner));
    outline.push_back(onEdge(turns));
    return outline;
}

}
