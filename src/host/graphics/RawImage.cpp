/*
 * Draws the texture as one quad over the rectangle, or over the fitted part of it.
 */
#include "host/graphics/RawImage.h"

#include "host/graphics/ImageMesh.h"

namespace Quorvane {

void RawImage::OnPopulateMesh(VertexHelper& mesh)
{
    mesh.AddQuad(VertexHelper::Quad(DrawingRect(), UvRect(), GetColor()));
}

Rect RawImage::DrawingRect() const
{
    if (!_preserveAspect || !GetTexture())
        return Object()->LocalRect();
    const Vector2 pixels = QPointF(GetTexture()->Width(), GetTexture()->Height());
    // The uv size counts too: the left half of a 200 by 100 texture is fitted as a square.
    return ImageMesh::FitAspect(Object()->LocalRect(), pixels * UvRect().size, Object()->Pivot());
}

}
