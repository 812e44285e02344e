#include "exercise/shapematching/Shape.h"

#include "exercise/shapematching/geometry/Geometry.h"

namespace Quorvane::ShapeMatching {
namespace {

constexpr Vector2 Centre(0.5f, 0.5f);

/// The mapping between a shape's bounds and the unit square.
class UnitSquareFit {
public:
    explicit UnitSquareFit(Rect bounds)
        : _bounds(bounds)
    {
        constexpr float Thin = 0.001f;
        const bool isVertical = Mathf::Approximately(bounds.size.x, 0);
        const bool isHorizontal = Mathf::Approximately(bounds.size.y, 0);
        const float aspect = isVertical ? Thin : isHorizontal ? 1000 : bounds.size.x / bounds.size.y;
        _bounds.size = {isVertical ? Thin : bounds.size.x, isHorizontal ? Thin : bounds.size.y};
        _xFactor = std::min(aspect, 1.f);
        _yDivisor = std::max(aspect, 1.f);
    }

    Vector2 ToUnit(Vector2 point) const
    {
        const Vector2 n = (point - _bounds.position) / _bounds.size - Centre;
        // Coordinates beyond the range of a float must not spoil what follows.
        return Vector2(FiniteOrZero(n.x * _xFactor), FiniteOrZero(n.y / _yDivisor)) + Centre;
    }

    Vector2 FromUnit(Vector2 point) const
    {
        const Vector2 n = point - Centre;
        return (Vector2(n.x / _xFactor, n.y * _yDivisor) + Centre) * _bounds.size + _bounds.position;
    }

private:
    Rect _bounds;
    float _xFactor;
    float _yDivisor;
};

}

Shape::Shape(LineStripList lines)
    : _lines(std::move(lines))
{
    std::erase_if(_lines, [](const auto& line) { return line->Points().empty(); });
}

std::shared_ptr<Shape> Shape::DeepCopy() const
{
    auto copy = std::make_shared<Shape>(*this);
    for (auto& line : copy->_lines)
        line = line->DeepCopy();
    return copy;
}

PointSequence Shape::IterateAllPoints() const
{
    for (const auto& line : _lines) {
        for (const Vector2 point : line->Points())
            co_yield point;
    }
}

void Shape::AddPointOfInterest(LineInfo lineInfo, float radius)
{
    const Vector2 start = lineInfo.StartPosition();
    auto node = std::ranges::find_if(_pointsOfInterest,
        [&](const auto& candidate) { return SquaredDistance(candidate->Position(), start) <= radius * radius; });
    if (node == _pointsOfInterest.end())
        node = _pointsOfInterest.insert(node, std::make_shared<PointOfInterest>());
    (*node)->Add(std::move(lineInfo));
}

Rect Shape::CalculatelBounds() const
{
    return Box::Around(IterateAllPoints()).ToRect();
}

Rect Shape::OriginalBounds() const
{
    return _isNormalized ? _originalBounds : CalculatelBounds();
}

void Shape::Normalize()
{
    if (std::exchange(_isNormalized, true))
        return;

    _originalBounds = CalculatelBounds();
    const UnitSquareFit fit(_originalBounds);
    for (const auto& line : _lines) {
        std::vector<Vector2> points = line->Points();
        for (Vector2& point : points)
            point = fit.ToUnit(point);
        line->SetPoints(std::move(points));
    }
}

Vector2 Shape::UnNormalizePoint(Vector2 point) const
{
    return _isNormalized ? UnitSquareFit(_originalBounds).FromUnit(point) : point;
}

}
