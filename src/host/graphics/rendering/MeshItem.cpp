/*
 * Keeps the latest mesh and turns it into a scene graph node when Qt asks for one. Show stores the
 * content and requests an update. Qt then calls updatePaintNode, which gets a shared texture, maps
 * the coordinates into that texture's area and replaces the node's geometry and material.
 */
#include "host/graphics/rendering/MeshItem.h"

#include "host/graphics/rendering/GpuTextures.h"

#include <QSGGeometryNode>

namespace Quorvane {
namespace {

const QSGGeometry::AttributeSet& VertexLayout()
{
    using Attribute = QSGGeometry::Attribute;
    // Qt places the attributes one after another: 8, 4, 8, 8 and 4 bytes, 32 in all. Order and
    // types must match the members of UiVertex. Both this array and the layout are static because
    // geometries refer to them without a copy.
    static const std::array attributes{
        Attribute::createWithAttributeType(0, 2, QSGGeometry::FloatType, QSGGeometry::PositionAttribute),
        Attribute::createWithAttributeType(1, 4, QSGGeometry::UnsignedByteType, QSGGeometry::ColorAttribute),
        Attribute::createWithAttributeType(2, 2, QSGGeometry::FloatType, QSGGeometry::TexCoordAttribute),
        Attribute::createWithAttributeType(3, 2, QSGGeometry::FloatType, QSGGeometry::TexCoord1Attribute),
        Attribute::createWithAttributeType(4, 1, QSGGeometry::FloatType, QSGGeometry::TexCoord2Attribute),
    };
    static const QSGGeometry::AttributeSet layout{attributes.size(), sizeof(UiVertex), attributes.data()};
    return layout;
}

QImage WhitePixel()
{
    // A format without alpha lets meshes in plain opaque colours count as opaque.
    QImage image(1, 1, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

}

void MeshItem::Show(Content content)
{
    // One image for all items keeps one cache key, so untextured meshes in a window can share a
    // texture.
    static const QImage white = WhitePixel();
    // Empty content still goes through after something was drawn, since the old node has to be
    // removed.
    if (content.indices.empty() && _content.indices.empty())
        return;
    _content = std::move(content);
    if (_content.pixels.isNull())
        _content.pixels = white;
    update();
}

// Qt calls this on the render thread while the main thread waits, so _content can be read without
// a lock.
QSGNode* MeshItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    // Owning the old node here deletes it on the early return. Qt takes the null as the item
    // having no node.
    std::unique_ptr<QSGGeometryNode> node(static_cast<QSGGeometryNode*>(oldNode));
    if (_content.indices.empty())
        return nullptr;
    if (!node) {
        node = std::make_unique<QSGGeometryNode>();
        // With these flags the node deletes its previous geometry and material when new ones are
        // set below.
        node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
    }

    auto texture = GpuTextures::Acquire(*window(), _content.pixels, TextureOptions());
    // Only the format is checked, not the pixels: an image with an alpha channel is blended even
    // if it is fully opaque.
    const bool isOpaque = !_content.pixels.hasAlphaChannel()
        && std::ranges::all_of(_content.vertices, [](const UiVertex& vertex) { return vertex.color.a == 255; });
    // The area must be read before the texture is moved into the material.
    node->setGeometry(CreateGeometry(texture->normalizedTextureSubRect()).release());
    node->setMaterial(new MeshMaterial(_content.settings, std::move(texture), isOpaque));
    return node.release();
}

QQuickWindow::CreateTextureOptions MeshItem::TextureOptions() const
{
    const auto staysInside = [](const UiVertex& vertex) {
        // Allows for rounding errors of 0.001 on each side. Further out, an atlas would show
        // pixels of neighbouring pictures.
        constexpr Rect Inside{{-0.001f, -0.001f}, {1.002f, 1.002f}};
        return Inside.Contains(vertex.uv0);
    };
    const Texture::Sampling& sampling = _content.settings.sampling;

    QQuickWindow::CreateTextureOptions options;
    options.setFlag(QQuickWindow::TextureHasMipmaps, sampling.mipmaps);
    // Small pictures then share one texture, and a whole page of them is drawn at once.
    options.setFlag(QQuickWindow::TextureCanUseAtlas,
        !sampling.mipmaps && !sampling.repeats && std::ranges::all_of(_content.vertices, staysInside));
    return options;
}

std::unique_ptr<QSGGeometry> MeshItem::CreateGeometry(QRectF textureArea) const
{
    // Qt merges only meshes with short indices.
    const bool isSmall = _content.vertices.size() < std::numeric_limits<uint16_t>::max();
    // Up to 65534 vertices get short indices; from 65535 on they are wide.
    auto geometry = std::make_unique<QSGGeometry>(VertexLayout(), _content.vertices.size(), _content.indices.size(),
        isSmall ? QSGGeometry::UnsignedShortType : QSGGeometry::UnsignedIntType);
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);

    // Mesh coordinates count from the lower left, Qt's from the top, so the vertical span is
    // negative. In an area at (0.5, 0) of size 0.25 by 0.5, the coordinate (0.5, 0.5) becomes
    // (0.625, 0.25).
    const Vector2 origin = textureArea.bottomLeft();
    const Vector2 span = textureArea.topRight() - textureArea.bottomLeft();
    // Works on copies, so _content keeps its own coordinates for the next call, when the area may
    // be another.
    std::ranges::transform(_content.vertices, static_cast<UiVertex*>(geometry->vertexData()), [&](UiVertex vertex) {
        vertex.uv0 = origin + span * vertex.uv0;
        return vertex;
    });
    // Narrowing loses nothing as long as every index names an existing vertex.
    if (isSmall)
        std::ranges::copy(_content.indices, geometry->indexDataAsUShort());
    else
        std::ranges::copy(_content.indices, geometry->indexDataAsUInt());
    return geometry;
}

}
