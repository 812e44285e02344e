#pragma once

#include "host/graphics/MeshGraphic.h"
#include "host/graphics/Sprite.h"

namespace Quorvane {

/// A graphic that is given a texture as it is, rather than a sprite.
class TexturedGraphic : public MeshGraphic {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString texture READ TextureName WRITE LoadTexture)
    Q_PROPERTY(QRectF uvRect READ UvRectForTemplate WRITE SetUvRectFromTemplate)

public:
    const TexturePtr& GetTexture() const { return _texture; }
    Q_INVOKABLE void SetTexture(const Quorvane::TexturePtr& texture) { ChangeLook(_texture, texture); }
    QString TextureName() const { return _texture ? _texture->Name() : QString(); }
    void LoadTexture(const QString& asset) { SetTexture(Sprite::LoadTexture(asset)); }

    /// The part of the texture to show, in fractions from its lower left corner.
    Rect UvRect() const { return _uvRect; }
    void SetUvRect(Rect rect) { ChangeLook(_uvRect, rect); }

    TexturePtr MainTexture() const override { return _texture; }

private:
    QRectF UvRectForTemplate() const { return QRectF(_uvRect.Min(), QPointF(_uvRect.Max())); }
    void SetUvRectFromTemplate(const QRectF& rect) { SetUvRect(Rect::FromCorners(rect.topLeft(), rect.bottomRight())); }

    TexturePtr _texture;
    Rect _uvRect{{0, 0}, {1, 1}};
};

}
