/*
 * Gathers the strip ends that meet in one node and answers which edges leave it in a given
 * direction. Adding an edge moves the node's position and detects strips that have both ends here.
 * Line counts can leave out such short strips and suspected duplicates, and the counts at the far
 * nodes decide which edge of a duplicate pair is ignored.
 */
#include "exercise/shapematching/PointOfInterest.h"

#include "exercise/shapematching/geometry/Geometry.h"
#include "host/values/Format.h"

namespace Quorvane::ShapeMatching {
namespace {

int LinesAtOtherSide(const LineInfo& edge)
{
    return edge.PointOnOtherSide() ? edge.PointOnOtherSide()->GetLineCount(false, false) : 0;
}

/// Of two edges that run side by side, the one that leads to fewer lines is the likely duplicate.
bool IsLikelyDuplicate(const LineInfo& edge)
{
    // On equal counts neither edge is the likely duplicate, so both stay.
    return edge.PossibleDuplicate() && LinesAtOtherSide(edge) < LinesAtOtherSide(*edge.PossibleDuplicate());
}

}

void PointOfInterest::Add(LineInfo lineInfo)
{
    // The same strip arriving a second time means that both its ends lie in this node.
    if (const auto twin = std::ranges::find(_lineInfos, lineInfo.Line(), &LineInfo::Line); twin != _lineInfos.end()) {
        (*twin)->SetIsVeryShort(true);
        lineInfo.SetIsVeryShort(true);
    }
    _position = _starts.Add(lineInfo.StartPosition()).ToRect().Center();
    // Held by pointer, an edge keeps its address while the list grows, so the raw pointers handed
    // out stay valid.
    _lineInfos.push_back(std::make_unique<LineInfo>(std::move(lineInfo)));
}

void PointOfInterest::RecalculatePosition()
{
    // Starts are read anew from the strips, but the edges keep the angles and lengths cached at
    // their construction.
    _starts = {};
    for (const auto& edge : _lineInfos)
        _starts.Add(edge->StartPosition());
    _position = _starts.ToRect().Center();
}

int PointOfInterest::GetLineCount(bool includeShortLines, bool includePossibleDuplicates) const
{
    auto count = std::ssize(_lineInfos);
    if (!includeShortLines)
        count -= std::ranges::count_if(_lineInfos, &LineInfo::IsVeryShort);
    // Duplicates are counted in pairs, and one of each pair remains: 5 edges with 2 very short
    // ones and 2 duplicates give 5 - 2 - 1 = 2.
    if (!includePossibleDuplicates)
        count -= std::ranges::count_if(_lineInfos, &LineInfo::PossibleDuplicate) / 2;
    return static_cast<int>(count);
}

std::vector<const LineInfo*> PointOfInterest::GetLinesToDirection(
    float direction, float angleThreshold, float closeDistance, bool excludeVeryShort, bool ignoreLikelyDuplicate) const
{
    const auto turn = [direction](const LineInfo* edge) { return DeltaAngle(edge->AngleToOtherEnd(), direction); };
    std::vector<const LineInfo*> lines;
    for (const auto& edge : _lineInfos) {
        if ((excludeVeryShort && edge->IsVeryShort()) || (ignoreLikelyDuplicate && IsLikelyDuplicate(*edge)))
            continue;
        // An edge that ends close to the node passes whatever its angle, as a short edge's
        // direction says little.
        if (SquaredDistance(_position, edge->EndPosition()) <= closeDistance * closeDistance
            || std::abs(turn(edge.get())) <= angleThreshold)
            lines.push_back(edge.get());
    }
    // Sorts by signed turn, from the most negative to the most positive, not by closeness to
    // `direction`.
    std::ranges::stable_sort(lines, {}, turn);
    return lines;
}

std::vector<const LineInfo*> PointOfInterest::GetLinesToDirection(
    Vector2 target, float angleThreshold, float closeDistance, bool excludeVeryShort, bool ignoreLikelyDuplicate) const
{
    return GetLinesToDirection(LineStrip::GetAngleBetween(_position, target), angleThreshold, closeDistance,
        excludeVeryShort, ignoreLikelyDuplicate);
}

QString PointOfInterest::ToString() const
{
    return Format("POI [x: {0:n2}, y: {1:n2}] line count: {2} ({3})", _position.x, _position.y,
        GetLineCount(false, false), _lineInfos.size());
}

}
