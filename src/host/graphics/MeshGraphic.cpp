/*
 * Rebuilds the mesh that a subclass fills in, converts it to item coordinates and tinted colours,
 * and passes it to the item.
 */
#include "host/graphics/MeshGraphic.h"

#include "host/graphics/rendering/MeshItem.h"

namespace Quorvane {

void MeshGraphic::SetMaterial(MaterialPtr material)
{
    if (material == _material)
        return;
    // Materials are shared, so the old one may live on and would still mark this graphic dirty.
    if (_material)
        _material->Changed.Disconnect(this);
    _material = std::move(material);
    if (_material)
        _material->Changed.Connect(this, [this] { SetVerticesDirty(); });
    SetVerticesDirty();
}

std::unique_ptr<QQuickItem> MeshGraphic::CreateItem()
{
    return std::make_unique<MeshItem>();
}

void MeshGraphic::Rebuild()
{
    _mesh.Clear();
    OnPopulateMesh(_mesh);

    MeshItem::Content content{_mesh.Vertices()};
    const Vector2 origin = Object()->LocalToItem({});
    bool isVisible = false;
    for (UiVertex& vertex : content.vertices) {
        // Local y counts upwards, item y downwards: with the origin at (50, 20), local (10, 5)
        // becomes (60, 15).
        vertex.position = origin + vertex.position * Vector2(1, -1);
        vertex.color = Color32::From(vertex.color.ToColor() * Tint());
        isVisible |= vertex.color.a > 0;
    }

    // A graphic that only catches pointers costs no item.
    _hasDrawn |= isVisible;
    if (!_hasDrawn)
        return;
    // Otherwise the indices stay empty, which makes the item drop what it drew before.
    if (isVisible) {
        const TexturePtr texture = MainTexture();
        content.indices = _mesh.Indices();
        content.pixels = texture ? texture->Pixels() : QImage();
        content.settings = {*GetMaterial(), texture ? texture->GetSampling() : Texture::Sampling(), SnapsToPixels()};
    }
    static_cast<MeshItem*>(Item())->Show(std::move(content));
}

}
