/*
 * Builds the mesh and picks the texture for a sprite, a rounded shape or a plain rectangle, in
 * that order of preference. OnPopulateMesh stores what is drawn in _shown, from which MainTexture
 * takes the texture. Tiled or bordered sprites and unfilled shapes go through ImageMesh piece by
 * piece, filled ones become a cut outline, and the rest is a single quad. Changing the sprite or
 * the type also marks the layout, because the preferred size depends on both.
 */
#include "host/graphics/Image.h"

#include <QFileInfo>
#include <QQuickWindow>

namespace Quorvane {

void Image::SetSprite(SpritePtr sprite)
{
    if (sprite == _sprite)
        return;
    _sprite = std::move(sprite);
    // Drops the drawing of the old sprite, so that MainTexture does not go on handing it out until
    // the next rebuild.
    _shown.reset();
    SetAllDirty();
}

QString Image::Icon() const
{
    return SpriteName().startsWith("icons/") ? QFileInfo(SpriteName()).baseName() : QString();
}

void Image::SetIcon(const QString& name)
{
    LoadSprite(name.isEmpty() ? name : "icons/" + name + ".svg");
    SetPreserveAspect(true);
}

void Image::SetType(Type type)
{
    if (std::exchange(_type, type) != type)
        SetAllDirty();
}

float Image::PreferredSize(int axis) const
{
    if (!_sprite)
        return 0;
    // A stretching sprite asks only for the room of its borders: 12 and 12 pixels at 2 pixels per
    // unit give 12 units.
    const bool stretches = _type == Type::Sliced || _type == Type::Tiled;
    const float pixels = stretches ? _sprite->Border()[axis] + _sprite->Border()[axis + 2] : _sprite->Size()[axis];
    return pixels / _sprite->PixelsPerUnit();
}

void Image::OnPopulateMesh(VertexHelper& mesh)
{
    _shown.reset();
    const Rect rect = Object()->LocalRect();
    if (!(rect.size.x > 0 && rect.size.y > 0))
        return;
    if (_sprite)
        PopulateSprite(mesh);
    else if (_shape != RoundedShape())
        PopulateShape(mesh);
    else
        AddQuad(mesh, rect, rect, {});
}

void Image::AddQuad(VertexHelper& mesh, Rect, Rect position, Rect uv) const
{
    mesh.AddQuad(VertexHelper::Quad(position, uv, GetColor()));
}

void Image::PopulateShape(VertexHelper& mesh)
{
    const Rect rect = Object()->LocalRect();
    _shown = (_shape * ShapeScale()).Draw(rect.size, PixelsPerUnit(), _type != Type::Filled);
    if (_type == Type::Filled)
        return PopulateFilled(mesh, ImageMesh::WithoutPadding(rect, *_shown), _shown->OuterUv());
    ImageMesh::Slice(*_shown, rect, {.fillCenter = _fillCenter}, PiecesInto(mesh));
}

void Image::PopulateSprite(VertexHelper& mesh)
{
    if (_type == Type::Tiled || (_type == Type::Sliced && _sprite->HasBorder())) {
        _shown = _sprite;
        const auto divide = _type == Type::Tiled ? ImageMesh::Tile : ImageMesh::Slice;
        return divide(*_sprite, Object()->LocalRect(), BorderRules(), PiecesInto(mesh));
    }

    Rect rect = DrawingRect();
    _shown = Sprite::AtSize(_sprite, rect.size * PixelsPerUnit());
    // A drawing stays sharp only at exactly the size that it was drawn for.
    const Vector2 drawn = _shown->Size() / PixelsPerUnit();
    // If a rectangle of 24.3 by 24.3 gets a drawing of 24 by 24 units, the two are about 0.42
    // apart, so the drawing keeps its own size, centred. With a distance of 1 or more it is
    // stretched over the rectangle.
    if (_shown != _sprite && Vector2::Distance(drawn, rect.size) < 1)
        rect = {rect.Center() - drawn / 2, drawn};

    // A sliced sprite that gets here has no borders. It calls the base AddQuad by name, passing
    // over an override, while a simple one makes the virtual call.
    if (_type == Type::Filled)
        PopulateFilled(mesh, rect, _shown->OuterUv());
    else if (_type == Type::Sliced)
        Image::AddQuad(mesh, rect, rect, _shown->OuterUv());
    else
        AddQuad(mesh, rect, rect, _shown->OuterUv());
}

void Image::PopulateFilled(VertexHelper& mesh, Rect rect, Rect uv) const
{
    if (_fillAmount == 0)
        return;

    std::vector<Vector2> outline;
    if (_fillMethod == FillMethod::Radial) {
        outline = ImageMesh::Sector(_fillAmount, !_fillReversed);
    } else {
        outline = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        for (Vector2& corner : outline) {
            float& along = corner[_fillMethod == FillMethod::Horizontal ? 0 : 1];
            // A quarter filled horizontally maps 0 to 1 onto 0 to 0.25, or onto 0.75 to 1 when
            // reversed. Positions and texture coordinates share this outline, so the picture is
            // cut and not squeezed.
            along = along * _fillAmount + (_fillReversed ? 1 - _fillAmount : 0);
        }
    }

    for (const Vector2 point : outline)
        mesh.AddVertex({rect.position + rect.size * point, Color32::From(GetColor()), uv.position + uv.size * point});
    for (uint32_t index = 2; index < outline.size(); ++index)
        mesh.AddTriangle(0, index - 1, index);
}

ImageMesh::AddPiece Image::PiecesInto(VertexHelper& mesh) const
{
    // The callback refers to this image and to the mesh, so it must not outlive either.
    return [this, &mesh](Rect position, Rect uv) { AddQuad(mesh, Object()->LocalRect(), position, uv); };
}

Rect Image::DrawingRect() const
{
    const Rect rect = Object()->LocalRect();
    if (!_preserveAspect)
        return rect;
    return ImageMesh::WithoutPadding(ImageMesh::FitAspect(rect, _sprite->Size(), Object()->Pivot()), *_sprite);
}

float Image::PixelsPerUnit() const
{
    return Object()->window() ? static_cast<float>(Object()->window()->effectiveDevicePixelRatio()) : 1;
}

}
