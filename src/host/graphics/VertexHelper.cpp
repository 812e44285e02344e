/*
 * Gathers vertices and indices, and splits each quad into two triangles that share a diagonal.
 */
#include "host/graphics/VertexHelper.h"

namespace Quorvane {

void VertexHelper::Clear()
{
    _vertices.clear();
    _indices.clear();
}

void VertexHelper::AddQuad(const UiQuad& quad)
{
    // Indices count through the whole mesh. A quad added after four vertices gets 4, 5, 6 and 6,
    // 7, 4.
    const auto first = static_cast<uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), quad.begin(), quad.end());
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

UiQuad VertexHelper::Quad(Rect position, Rect uv, Color color)
{
    const auto corner = [&, bytes = Color32::From(color)](Vector2 at) {
        return UiVertex{position.position + position.size * at, bytes, uv.position + uv.size * at};
    };
    return {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
}

}
