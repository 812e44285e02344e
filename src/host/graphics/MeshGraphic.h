#pragma once

#include "host/graphics/Graphic.h"
#include "host/graphics/Material.h"
#include "host/graphics/VertexHelper.h"
#include "host/values/Texture.h"

namespace Quorvane {

/// A graphic that is drawn as textured triangles.
class MeshGraphic : public Graphic {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// The default material while none is set.
    const MaterialPtr& GetMaterial() const { return _material ? _material : Material::Default(); }
    void SetMaterial(MaterialPtr material);

    /// Null draws plain colour.
    virtual TexturePtr MainTexture() const { return nullptr; }
    /// As of the last rebuild, without the tint.
    const VertexHelper& Mesh() const { return _mesh; }

protected:
    /// The mesh arrives empty.
    virtual void OnPopulateMesh(VertexHelper& mesh) = 0;
    /// Whether the vertices are drawn at whole pixels, which keeps upright edges and icons sharp.
    virtual bool SnapsToPixels() const { return true; }

private:
    std::unique_ptr<QQuickItem> CreateItem() override;
    void Rebuild() override;

    MaterialPtr _material;
    VertexHelper _mesh;
    bool _hasDrawn = false;
};

}
