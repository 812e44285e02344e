/*
 * Paints a rounded rectangle pixel by pixel from its distance to the edge and wraps it in a cached
 * sprite. Draw first converts units to whole pixels, lowering the resolution of large shapes.
 * Paint then asks Coverage for one quarter of the image and mirrors it, while the sprite's border
 * and padding tell how to slice it and how far its soft edge reaches out.
 */
#include "host/graphics/RoundedShape.h"

#include "host/graphics/SpriteCache.h"

namespace Quorvane {
namespace {

/// Larger shapes are drawn coarser and stretched.
constexpr float MaxCornerPixels = 384;
/// The part of a sliced sprite that is stretched.
constexpr float CenterPixels = 2;

/// How much of the pixel at `point`, seen from the middle of the shape, is covered.
float Coverage(const RoundedShape& shape, Vector2 halfSize, Vector2 point)
{
    // Measured from the centre of the corner's circle. The point must lie in the quarter where
    // both coordinates are positive or zero.
    const float x = point.x - halfSize.x + shape.radius;
    const float y = point.y - halfSize.y + shape.radius;
    // Negative inside the shape, 0 on the edge. With half sizes of 10 and radius 4, the point (10,
    // 0) gives x = 4, y = -6 and a distance of 0.
    const float outside = (x > 0 && y > 0 ? std::sqrt(x * x + y * y) : std::max(x, y)) - shape.radius;
    const auto within = [&shape](float distance) {
        // The ramp is centred on the edge, where the share is 0.5. It is one pixel wide for a
        // sharp edge and 8 for a softness of 4.
        const float share = Mathf::Clamp01(0.5f - distance / std::max(2 * shape.softness, 1.0f));
        return shape.softness > 0 ? share * share * (3 - 2 * share) : share;
    };
    // Taking away the same shape, moved inwards by the outline, leaves only the band.
    return within(outside) - (shape.outline > 0 ? within(outside + shape.outline) : 0);
}

QImage Paint(const RoundedShape& shape, Vector2 size)
{
    const int width = qRound(size.x + 2 * shape.softness);
    const int height = qRound(size.y + 2 * shape.softness);
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // An odd size includes the middle row and column, which are mirrored onto themselves.
    for (int y = 0; 2 * y < height; ++y) {
        auto* upper = reinterpret_cast<QRgb*>(image.scanLine(y));
        auto* lower = reinterpret_cast<QRgb*>(image.scanLine(height - 1 - y));
        for (int x = 0; 2 * x < width; ++x) {
            const Vector2 point = QPointF(width - 1 - 2 * x, height - 1 - 2 * y) / 2;
            const int alpha = qRound(255 * Coverage(shape, size / 2, point));
            // The format is premultiplied, so white has its alpha in every channel.
            upper[x] = upper[width - 1 - x] = lower[x] = lower[width - 1 - x] = qRgba(alpha, alpha, alpha, alpha);
        }
    }
    return image;
}

Vector4 OnAllSides(float value)
{
    return {value, value, value, value};
}

}

SpritePtr RoundedShape::Draw(Vector2 size, float pixelsPerUnit, bool sliced) const
{
    const float halfSide = std::max(std::min(size.x, size.y), 0.0f) / 2;
    const float reach =
        sliced ? std::min(std::max({radius, outline, softness}), halfSide) : std::max(size.x, size.y) / 2;
    // A corner of 500 pixels is drawn at 250. The lowered value goes into the sprite too, so its
    // size in units stays the same.
    while ((reach + softness) * pixelsPerUnit > MaxCornerPixels)
        pixelsPerUnit /= 2;

    // Whole pixels keep straight edges sharp, and let near sizes share a sprite.
    const auto whole = [pixelsPerUnit](float units) {
        // A thin line of 0.3 pixels still gets one pixel instead of vanishing.
        return units > 0 ? std::max(std::round(units * pixelsPerUnit), 1.0f) : 0.0f;
    };
    const float limit = std::max(std::floor(halfSide * pixelsPerUnit), 1.0f);
    const RoundedShape shape{std::min(whole(std::max(radius, softness)), limit), whole(outline), whole(softness)};
    // The pixel beyond the outline keeps it from smearing over the stretched middle.
    const float border = sliced ? std::min(std::max(shape.radius, shape.outline + shape.softness + 1), limit) : 0;
    // A border of 12 makes a square of 26 pixels, whatever the size of the rectangle.
    const Vector2 pixels = sliced ? Vector2(1, 1) * (2 * border + CenterPixels)
                                  : Vector2(std::max(whole(size.x), 1.0f), std::max(whole(size.y), 1.0f));

    // Holds every value that the picture depends on. One left out would let different shapes share
    // a sprite.
    const QString key = QString::asprintf("shape %g %g %g %g %g %g %g", shape.radius, shape.outline, shape.softness,
        border, pixels.x, pixels.y, pixelsPerUnit);
    return SpriteCache::GetOrCreate(key, [&] {
        return Sprite::Create(std::make_shared<Texture>(Paint(shape, pixels)),
            {OnAllSides(border), OnAllSides(-shape.softness), std::nullopt, pixelsPerUnit});
    });
}

}
