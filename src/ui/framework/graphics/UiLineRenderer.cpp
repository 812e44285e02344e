/*
 * Builds a mesh from a list of points: one quad for each segment, plus a cap at either end of an
 * open line if wanted. Neighbouring quads are then joined, which moves their corners and may yield
 * a filling quad. The segments are added to the mesh only after all joins, so that they carry the
 * moved corners. Joining relies on the corner order of CreateLineSegment: 0 and 1 at the start, 2
 * and 3 at the end, with 1 and 2 on the left.
 */
#include "ui/framework/graphics/UiLineRenderer.h"

#include "host/core/HostLog.h"

namespace Quorvane::SveldUi {
namespace {

/// Sharper turns would put the meeting point of the edges far from the corner.
constexpr float MinMiterJoin = 15 * Mathf::Deg2Rad;
constexpr float MinBevelNiceJoin = 30 * Mathf::Deg2Rad;

}

UiQuad UiLineRenderer::CreateLineSegment(Vector2 start, Vector2 end, SegmentType type) const
{
    // Perpendicular to the segment and half as long as the line is thick. From (0, 0) to (10, 0)
    // with thickness 2 it is (0, 1), so the corners lie at y -1 and 1.
    const Vector2 offset = Vector2(start.y - end.y, end.x - start.x).Normalized() * LineThickness / 2;
    const float from = type == SegmentType::Start ? 0 : 0.5f;
    const float to = type == SegmentType::End ? 1 : 0.5f;
    return SetVbo(
        {start - offset, start + offset, end + offset, end - offset}, {{{from, 0}, {from, 1}, {to, 1}, {to, 0}}});
}

std::optional<UiQuad> UiLineRenderer::CreateLineCap(Vector2 start, Vector2 end, SegmentType type) const
{
    const Vector2 reach = (end - start).Normalized() * LineThickness / 2;
    if (type == SegmentType::Start)
        return CreateLineSegment(start - reach, start, type);
    if (type == SegmentType::End)
        return CreateLineSegment(end, end + reach, type);
    HostLog::Error("Bad SegmentType passed in to CreateLineCap. Must be SegmentType.Start or SegmentType.End");
    return std::nullopt;
}

void UiLineRenderer::OnPopulateMesh(VertexHelper& mesh)
{
    OnPopulateCallback();
    // This also guarantees at least one quad below, without which the unsigned size minus one
    // would wrap round.
    if (Points.size() < 2)
        return;

    std::vector<UiQuad> quads = CreateQuads();
    // A closed line has one join more, between the last quad and the first.
    for (size_t index = 0; index < quads.size() - (IsClosed ? 0 : 1); ++index) {
        if (const auto bevel = Join(quads[index], quads[(index + 1) % quads.size()]))
            mesh.AddQuad(*bevel);
    }
    for (const UiQuad& quad : quads)
        mesh.AddQuad(quad);
}

Vector2 UiLineRenderer::ToLocal(Vector2 point) const
{
    const Rect rect = Object()->LocalRect();
    const Vector2 margin = UseMargins ? Margin : Vector2();
    // Half the margin lies on each side: with width 100, margin 20 and relative points, x = 1
    // lands at 10 + 80 = 90.
    return rect.position + margin / 2 + (RelativeSize ? point * (rect.size - margin) : point);
}

std::vector<UiQuad> UiLineRenderer::CreateQuads() const
{
    const bool hasCaps = LineCaps && !IsClosed;
    const size_t segments = Points.size() - (IsClosed ? 0 : 1);
    std::vector<UiQuad> quads;
    for (size_t index = 0; index < segments; ++index) {
        const Vector2 start = ToLocal(Points[index]);
        const Vector2 end = ToLocal(Points[(index + 1) % Points.size()]);
        // The result is absent only for Middle, so it can be dereferenced here.
        if (hasCaps && index == 0)
            quads.push_back(*CreateLineCap(start, end, SegmentType::Start));
        quads.push_back(CreateLineSegment(start, end, SegmentType::Middle));
        if (hasCaps && index == segments - 1)
            quads.push_back(*CreateLineCap(start, end, SegmentType::End));
    }
    return quads;
}

std::optional<UiQuad> UiLineRenderer::Join(UiQuad& previous, UiQuad& next) const
{
    const Vector2 back = previous[1].position - previous[2].position;
    const Vector2 ahead = next[2].position - next[1].position;
    const float cross = back.x * ahead.y - back.y * ahead.x;
    // The angle between the two segments as seen from the corner: 180 degrees for a straight line,
    // near 0 for a sharp turn back. At 90 degrees and thickness 2 the miter below is 1.
    const float angle = std::atan2(std::abs(cross), Vector2::Dot(back, ahead));
    const bool turnsRight = cross >= 0;

    // The edges of the two quads meet this far from the quads' ends.
    const float miter = angle > 0 ? LineThickness / (2 * std::tan(angle / 2)) : std::numeric_limits<float>::infinity();
    // A trim longer than half a segment could run past the trim at its other end.
    const bool fits = miter < back.Magnitude() / 2 && miter < ahead.Magnitude() / 2;
    const bool isMiter = LineJoins == JoinType::Miter && fits && angle > MinMiterJoin;
    const bool trimsInside = fits && angle > MinBevelNiceJoin;

    const Vector2 shift = back.Normalized() * (turnsRight ? miter : -miter);
    // The left edges, which are the outer ones in a right turn. Only a miter extends the outer
    // side; a bevel trims the inner one.
    if (isMiter || (trimsInside && !turnsRight))
        next[1].position = previous[2].position -= shift;
    if (isMiter || (trimsInside && turnsRight))
        next[0].position = previous[3].position += shift;
    return isMiter ? std::nullopt : std::optional(UiQuad{previous[2], previous[3], next[0], next[1]});
}

UiQuad UiLineRenderer::SetVbo(const std::array<Vector2, 4>& vertices, const std::array<Vector2, 4>& uvs) const
{
    UiQuad quad;
    for (size_t index = 0; index < quad.size(); ++index)
        quad[index] = {vertices[index], Color32::From(GetColor()), uvs[index]};
    return quad;
}

}
