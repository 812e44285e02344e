/*
 * Loads pictures as sprites and works out their sizes and texture coordinates. Load goes through
 * the cache to Read, which decodes a bitmap or renders an SVG. For an SVG it also keeps the source
 * bytes, from which AtSize draws further sprites, each cached under its name and pixel size.
 */
#include "host/graphics/Sprite.h"

#include "host/app/Assets.h"
#include "host/core/Exception.h"
#include "host/core/HostLog.h"
#include "host/graphics/SpriteCache.h"

#include <QPainter>
#include <QSvgRenderer>

namespace Quorvane {
namespace {

/// Beyond this a drawing is stretched instead, which bounds the memory that a backdrop takes.
constexpr float MaxDrawingPixels = 1024;

/// A sprite that can be drawn again at any size.
struct VectorSprite : Sprite {
    VectorSprite(TexturePtr texture, QByteArray svg)
        : Sprite(std::move(texture), {})
        , svg(std::move(svg))
    {
    }

    // The source that AtSize renders again.
    QByteArray svg;
};

TexturePtr DrawSvg(const QByteArray& svg, const QString& name, std::optional<QSize> size = {})
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return nullptr;
    QImage image(size.value_or(renderer.defaultSize()), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the drawing need not cover them all.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    // The painter must let go of the image before it is moved into the texture.
    painter.end();
    return std::make_shared<Texture>(std::move(image), name);
}

SpritePtr Read(const QString& asset)
{
    const auto bytes = Assets::Read(asset);
    if (!bytes)
        return nullptr;
    const bool isVector = asset.endsWith(".svg");
    const TexturePtr texture = isVector ? DrawSvg(*bytes, asset) : Texture::Decode(*bytes);
    if (!texture)
        return nullptr;
    // A decoded bitmap has not been given the asset's name yet, and Name() reads it from the
    // texture.
    texture->SetName(asset);
    texture->SetSampling({.mipmaps = true});
    return isVector ? std::make_shared<VectorSprite>(texture, *bytes) : Sprite::Create(texture);
}

}

Sprite::Sprite(TexturePtr texture, const Layout& layout)
    : _texture(std::move(texture))
    , _border(layout.border)
    , _padding(layout.padding)
    , _pixelsPerUnit(layout.pixelsPerUnit)
{
    // Checks the member, because the parameter has already been moved from.
    if (!_texture || _texture->Pixels().isNull())
        throw ArgumentException("A sprite needs a picture.");
    _textureRect = layout.textureRect.value_or(Rect{{}, QPointF(_texture->Width(), _texture->Height())});
}

SpritePtr Sprite::Create(TexturePtr texture, const Layout& layout)
{
    return std::make_shared<Sprite>(std::move(texture), layout);
}

SpritePtr Sprite::Create(TexturePtr texture)
{
    return Create(std::move(texture), {});
}

SpritePtr Sprite::Load(const QString& asset)
{
    if (asset.isEmpty())
        return nullptr;
    // The cache does not store null, so a bad file is read and reported again at each call.
    SpritePtr sprite = SpriteCache::GetOrCreate(asset, [&asset] { return Read(asset); });
    if (!sprite)
        HostLog::Error("The picture '" + asset + "' could not be loaded.");
    return sprite;
}

TexturePtr Sprite::LoadTexture(const QString& asset)
{
    const SpritePtr sprite = Load(asset);
    return sprite ? sprite->GetTexture() : nullptr;
}

SpritePtr Sprite::AtSize(const SpritePtr& sprite, Vector2 pixels)
{
    const auto* drawing = dynamic_cast<const VectorSprite*>(sprite.get());
    // Null ends here too, as does a sprite that AtSize made: it is a plain one without the source.
    // Keep the loaded sprite to ask for other sizes.
    if (!drawing)
        return sprite;
    // Each side is limited by itself: 3000 by 20 becomes 1024 by 20, so the proportions can
    // change.
    const auto side = [](float length) { return qRound(Mathf::Clamp(length, 1, MaxDrawingPixels)); };
    const QSize size(side(pixels.x), side(pixels.y));
    return SpriteCache::GetOrCreate(Format("{0} {1} {2}", drawing->Name(), size.width(), size.height()),
        [&] { return Create(DrawSvg(drawing->svg, drawing->Name(), size)); });
}

Vector2 Sprite::Size() const
{
    // Negative padding makes the sprite smaller than its pixels: 34 pixels with -4 on both sides
    // count as 26.
    return _textureRect.size + Vector2(_padding.x + _padding.z, _padding.y + _padding.w);
}

Rect Sprite::Uv(Vector4 inset) const
{
    // InnerUv passes border minus padding, since the border counts from the padded edge. A border
    // of 12 with padding -4 begins 16 pixels into the texture rectangle.
    const Vector2 whole = QPointF(_texture->Width(), _texture->Height());
    return Rect::FromCorners((_textureRect.Min() + Vector2(inset.x, inset.y)) / whole,
        (_textureRect.Max() - Vector2(inset.z, inset.w)) / whole);
}

}
