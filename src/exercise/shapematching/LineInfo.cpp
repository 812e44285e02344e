/*
 * Reads a strip from one of its ends, and works out length and angle once at construction, so
 * later changes to the strip's points do not reach those two values.
 */
#include "exercise/shapematching/LineInfo.h"

#include "host/values/Format.h"

namespace Quorvane::ShapeMatching {

LineInfo::LineInfo(std::shared_ptr<const LineStrip> line, LineEnding side)
    : _line(std::move(line))
    , _side(side)
    , _distance(Vector2::Distance(StartPosition(), EndPosition()))
    , _angle(LineStrip::GetAngleBetween(StartPosition(), EndPosition()))
{
}

float LineInfo::GetAngleToPathPosition(float t) const
{
    // An edge from the last point runs backwards: t = 0.25 becomes path position 1 - 0.25 = 0.75.
    return LineStrip::GetAngleBetween(
        StartPosition(), _line->GetPositionOnLine(StartPathPosition() + PathDirection() * t));
}

QString LineInfo::ToString() const
{
    const Vector2 start = StartPosition(), end = EndPosition();
    return Format("LineInfo [({0:n2}, {1:n2}) -> ({2:n2}, {3:n2})] angle: {4:n1}{5}{6}", start.x, start.y, end.x, end.y,
        _angle, _isVeryShort ? " short" : "", _possibleDuplicate ? " dup" : "");
}

}
