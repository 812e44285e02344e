#pragma once

#include "host/graphics/VertexHelper.h"
#include "host/graphics/rendering/MeshMaterial.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSGGeometry>

namespace Quorvane {

/// Hands a mesh to Qt's scene graph.
class MeshItem : public QQuickItem {
public:
    struct Content {
        /// Positions are Qt's item coordinates.
        std::vector<UiVertex> vertices;
        std::vector<uint32_t> indices;
        /// Null counts as white.
        QImage pixels;
        MeshMaterial::Settings settings;
    };

    MeshItem() { setFlag(ItemHasContents); }

    void Show(Content content);

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

private:
    QQuickWindow::CreateTextureOptions TextureOptions() const;
    std::unique_ptr<QSGGeometry> CreateGeometry(QRectF textureArea) const;

    Content _content;
};

}
