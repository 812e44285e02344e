#pragma once

#include "host/values/Color32.h"
#include "host/values/Vector.h"

#include <array>
#include <vector>

namespace Quorvane {

/// The scene is flat, so every normal is (0, 0, -1) and every tangent (1, 0, 0, w); only w is kept.
struct UiVertex {
    Vector2 position;
    Color32 color;
    Vector2 uv0;
    Vector2 uv1;
    float tangentW = 0;
};

using UiQuad = std::array<UiVertex, 4>;

/// Collects the triangles of a graphic. Positions are local points; texture coordinates count from the lower left.
class VertexHelper {
public:
    const std::vector<UiVertex>& Vertices() const { return _vertices; }
    const std::vector<uint32_t>& Indices() const { return _indices; }

    void Clear();
    void AddVertex(const UiVertex& vertex) { _vertices.push_back(vertex); }
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { _indices.insert(_indices.end(), {a, b, c}); }
    void AddQuad(const UiQuad& quad);

    /// Lower left, upper left, upper right, lower right.
    static UiQuad Quad(Rect position, Rect uv, Color color);

private:
    std::vector<UiVertex> _vertices;
    std::vector<uint32_t> _indices;
};

}
