#pragma once

#include "exercise/shapematching/LineStrip.h"

namespace Quorvane::ShapeMatching {

class PointOfInterest;

enum class LineEnding { FirstPoint, LastPoint };

/// A strip seen from one of its ends: a directed edge of a shape's graph.
class LineInfo {
public:
    LineInfo(std::shared_ptr<const LineStrip> line, LineEnding side);

    const LineStrip* Line() const { return _line.get(); }
    LineEnding Side() const { return _side; }
    Vector2 StartPosition() const { return IsForward() ? _line->StartPoint() : _line->LastPoint(); }
    Vector2 EndPosition() const { return IsForward() ? _line->LastPoint() : _line->StartPoint(); }
    float StartPathPosition() const { return IsForward() ? 0 : 1; }
    float PathDirection() const { return IsForward() ? 1 : -1; }
    float DistanceToOtherEnd() const { return _distance; }
    float AngleToOtherEnd() const { return _angle; }
    /// `t` is measured from this edge's own start.
    float GetAngleToPathPosition(float t) const;

    /// Both ends of the strip fell into the same node.
    bool IsVeryShort() const { return _isVeryShort; }
    void SetIsVeryShort(bool isVeryShort) { _isVeryShort = isVeryShort; }
    /// An edge of the same node that runs side by side with this one.
    const LineInfo* PossibleDuplicate() const { return _possibleDuplicate; }
    void SetPossibleDuplicate(const LineInfo* duplicate) { _possibleDuplicate = duplicate; }
    /// Null for a very short edge.
    PointOfInterest* PointOnOtherSide() const { return _pointOnOtherSide; }
    void SetPointOnOtherSide(PointOfInterest* point) { _pointOnOtherSide = point; }

    QString ToString() const;

private:
    bool IsForward() const { return _side == LineEnding::FirstPoint; }

    std::shared_ptr<const LineStrip> _line;
    LineEnding _side;
    float _distance;
    float _angle;
    bool _isVeryShort = false;
    const LineInfo* _possibleDuplicate = nullptr;
    PointOfInterest* _pointOnOtherSide = nullptr;
};

}
