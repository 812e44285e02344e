#pragma once

#include "host/values/Texture.h"
#include "host/values/Vector.h"

namespace Quorvane {

class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

/// A part of a texture, with the border that stays unstretched when it is sliced or tiled.
///
/// Four-sided values are in pixels, in the order left, bottom, right, top.
class Sprite {
public:
    struct Layout {
        Vector4 border;
        /// Empty room around the pixels that counts as part of the sprite. Where negative, the pixels reach out.
        Vector4 padding;
        /// Absent means the whole texture.
        std::optional<Rect> textureRect;
        float pixelsPerUnit = 1;
    };

    Sprite(TexturePtr texture, const Layout& layout);
    virtual ~Sprite() = default;
    static SpritePtr Create(TexturePtr texture, const Layout& layout);
    static SpritePtr Create(TexturePtr texture);

    /// A PNG, JPEG or SVG file of the assets. An empty name gives null; so does a bad file, with an error line.
    static SpritePtr Load(const QString& asset);
    /// The same, as a texture that stays smooth when it is shown smaller.
    static TexturePtr LoadTexture(const QString& asset);
    /// A vector drawing is drawn anew to be sharp at that many pixels. Any other sprite comes back as it is.
    static SpritePtr AtSize(const SpritePtr& sprite, Vector2 pixels);

    const QString& Name() const { return _texture->Name(); }
    const TexturePtr& GetTexture() const { return _texture; }
    Rect TextureRect() const { return _textureRect; }
    /// With the padding.
    Vector2 Size() const;
    Vector4 Border() const { return _border; }
    bool HasBorder() const { return _border != Vector4(); }
    Vector4 Padding() const { return _padding; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }

    Rect OuterUv() const { return Uv({}); }
    /// Without the border.
    Rect InnerUv() const { return Uv(_border - _padding); }

private:
    Rect Uv(Vector4 inset) const;

    TexturePtr _texture;
    Rect _textureRect;
    Vector4 _border;
    Vector4 _padding;
    float _pixelsPerUnit;
};

}
