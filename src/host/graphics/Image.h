#pragma once

#include "host/graphics/ImageMesh.h"
#include "host/graphics/MeshGraphic.h"
#include "host/graphics/RoundedShape.h"
#include "host/layout/ILayoutElement.h"

namespace Quorvane {

/// Shows a sprite; without one, a rounded shape or else a plain rectangle. All are multiplied by the colour.
///
///     SceneImage { icon: "back" }                 assets/icons/back.svg, undistorted and sharp at any size
///     SceneImage { sprite: "pictures/logo.svg" }  any picture of the assets
///     SceneImage { radius: 30 }                   a card; with a radius of 9999, a pill or a circle
///     SceneImage { radius: 30; outline: 4 }       its frame, or a ring
///     SceneImage { radius: 30; softness: 24 }     its shadow, which reaches beyond the rectangle
class Image : public MeshGraphic, public ILayoutElement {
    Q_OBJECT
    // Qt Quick has an Image of its own.
    QML_NAMED_ELEMENT(SceneImage)
    Q_PROPERTY(QString sprite READ SpriteName WRITE LoadSprite)
    Q_PROPERTY(QString icon READ Icon WRITE SetIcon)
    Q_PROPERTY(float radius READ Radius WRITE SetRadius)
    Q_PROPERTY(float outline READ Outline WRITE SetOutline)
    Q_PROPERTY(float softness READ Softness WRITE SetSoftness)
    Q_PROPERTY(Type type READ GetType WRITE SetType)
    Q_PROPERTY(bool preserveAspect READ PreservesAspect WRITE SetPreserveAspect)
    Q_PROPERTY(bool fillCenter READ FillsCenter WRITE SetFillCenter)
    Q_PROPERTY(FillMethod fillMethod READ GetFillMethod WRITE SetFillMethod)
    Q_PROPERTY(float fillAmount READ FillAmount WRITE SetFillAmount)
    Q_PROPERTY(bool fillReversed READ IsFillReversed WRITE SetFillReversed)

public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    Q_ENUM(Type)
    /// From the left, from the bottom, and clockwise from the top, unless reversed.
    enum class FillMethod { Horizontal, Vertical, Radial };
    Q_ENUM(FillMethod)

    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite);
    QString SpriteName() const { return _sprite ? _sprite->Name() : QString(); }
    void LoadSprite(const QString& asset) { SetSprite(Sprite::Load(asset)); }
    QString Icon() const;
    /// Also preserves the aspect. An empty name takes the sprite away.
    void SetIcon(const QString& name);

    float Radius() const { return _shape.radius; }
    void SetRadius(float radius) { ChangeLook(_shape.radius, radius); }
    float Outline() const { return _shape.outline; }
    void SetOutline(float width) { ChangeLook(_shape.outline, width); }
    float Softness() const { return _shape.softness; }
    void SetSoftness(float softness) { ChangeLook(_shape.softness, softness); }

    Type GetType() const { return _type; }
    void SetType(Type type);
    bool PreservesAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { ChangeLook(_preserveAspect, preserve); }
    bool FillsCenter() const { return _fillCenter; }
    void SetFillCenter(bool fill) { ChangeLook(_fillCenter, fill); }

    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { ChangeLook(_fillMethod, method); }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { ChangeLook(_fillAmount, amount > 0 ? std::min(amount, 1.0f) : 0); }
    bool IsFillReversed() const { return _fillReversed; }
    void SetFillReversed(bool reversed) { ChangeLook(_fillReversed, reversed); }

    TexturePtr MainTexture() const override { return _shown ? _shown->GetTexture() : nullptr; }
    float MinSize(int) const override { return 0; }
    float PreferredSize(int axis) const override;

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;
    bool SnapsToPixels() const override { return _type != Type::Filled || _fillMethod != FillMethod::Radial; }

    virtual ImageMesh::Borders BorderRules() { return {.fillCenter = _fillCenter}; }
    /// The factor for the radius, the outline and the softness.
    virtual float ShapeScale() { return 1; }
    /// Adds a piece of a simple, sliced or tiled image, which takes up `bounds` as a whole.
    virtual void AddQuad(VertexHelper& mesh, Rect bounds, Rect position, Rect uv) const;

private:
    void PopulateShape(VertexHelper& mesh);
    void PopulateSprite(VertexHelper& mesh);
    void PopulateFilled(VertexHelper& mesh, Rect rect, Rect uv) const;
    ImageMesh::AddPiece PiecesInto(VertexHelper& mesh) const;
    Rect DrawingRect() const;
    float PixelsPerUnit() const;

    SpritePtr _sprite;
    /// The sprite or the shape, as drawn for the present size.
    SpritePtr _shown;
    RoundedShape _shape;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1;
    bool _fillReversed = false;
    bool _preserveAspect = false;
    bool _fillCenter = true;
};

}
