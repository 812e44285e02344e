#pragma once

#include "exercise/shapematching/LineInfo.h"
#include "exercise/shapematching/geometry/Box.h"

namespace Quorvane::ShapeMatching {

/// A node of a shape's graph: a place where strips end.
class PointOfInterest {
public:
    const std::vector<std::unique_ptr<LineInfo>>& LineInfos() const { return _lineInfos; }
    /// When the strip's other end is here already, both edges become very short.
    void Add(LineInfo lineInfo);
    /// The centre of the box around the edges' starts.
    Vector2 Position() const { return _position; }
    void RecalculatePosition();

    /// The last match passed through this node on its way between two matched ones.
    bool IsInBetweenPoint() const { return _isInBetweenPoint; }
    void SetIsInBetweenPoint(bool isInBetweenPoint) { _isInBetweenPoint = isInBetweenPoint; }

    int GetLineCount(bool includeShortLines, bool includePossibleDuplicates) const;
    /// The edges that head that way or end close by, in ascending order of the signed turn to `direction`.
    std::vector<const LineInfo*> GetLinesToDirection(float direction, float angleThreshold, float closeDistance,
        bool excludeVeryShort, bool ignoreLikelyDuplicate) const;
    std::vector<const LineInfo*> GetLinesToDirection(Vector2 target, float angleThreshold, float closeDistance,
        bool excludeVeryShort, bool ignoreLikelyDuplicate) const;

    QString ToString() const;

private:
    std::vector<std::unique_ptr<LineInfo>> _lineInfos;
    Box _starts;
    Vector2 _position;
    bool _isInBetweenPoint = false;
};

}
