/*
 * Pointer events begin strokes and add points to them, and UpdateLines brings the renderers into
 * line with the strokes. Strokes stay in the coordinates they were given in; only the copy for a
 * renderer is turned into fractions. Strokes and renderers belong together by index alone.
 */
#include "ui/kit/drawing/UiLineDrawer.h"

#include "exercise/shapematching/geometry/Geometry.h"
#include "host/app/Templates.h"
#include "host/input/Keyboard.h"
#include "host/values/Random.h"

namespace Quorvane::Veltaro {

using ShapeMatching::LineStrip;

void UiLineDrawer::UpdateLines()
{
    // Renderers are added but not removed here. Those beyond the last stroke get the empty strip
    // below and are used again later; without a template none is made.
    while (_firstLine && _lines.size() < _lineStrips.size())
        _lines.emplace_back(Templates::Instantiate(*_firstLine, Object())->GetOrAddComponent<UiLineRenderer>());

    const LineStrip none;
    for (size_t i = 0; i < _lines.size(); ++i) {
        if (_lines[i])
            Show(*_lines[i], i < _lineStrips.size() ? *_lineStrips[i] : none);
    }
}

void UiLineDrawer::Show(UiLineRenderer& renderer, const LineStrip& strip) const
{
    std::vector<Vector2> points = strip.Points();
    if (_doNormalization)
        std::ranges::transform(points, points.begin(), std::bind_front(&UiLineDrawer::RealToLine, this));
    // While a finger draws, only its own stroke needs a new mesh.
    if (points == renderer.Points && strip.IsClosed() == renderer.IsClosed)
        return;
    renderer.RelativeSize = true;
    renderer.Points = std::move(points);
    renderer.IsClosed = strip.IsClosed();
    renderer.SetVerticesDirty();
}

void UiLineDrawer::ClearLines()
{
    _lineStrips.clear();
    UpdateLines();
}

void UiLineDrawer::AssignRandomColorsToEachLineStrip()
{
    for (UiLineRenderer* line : _lines) {
        if (line)
            line->SetColor(QColor::fromHsvF(Random::Value(), 1, 1));
    }
}

void UiLineDrawer::StartLine(Vector2 position)
{
    // With a limit of 5, a sixth stroke removes the first. The others then move down one renderer,
    // so a colour stays with its place and not with its stroke.
    if (std::ssize(_lineStrips) >= _maxLines)
        _lineStrips.erase(_lineStrips.begin());
    _lineStrips.push_back(std::make_shared<LineStrip>());
    // The stroke begins where the finger went down, not where the drag was noticed. Taking the
    // point out keeps a later stroke from beginning there too.
    if (const auto start = std::exchange(_clickStartPoint, std::nullopt))
        TryAddPoint(*start);
    TryAddPoint(position);
}

bool UiLineDrawer::TryAddPoint(Vector2 pos)
{
    if (!ShouldAddPoint(pos))
        return false;
    LastLine()->AddPoint(pos);
    UpdateLines();
    return true;
}

bool UiLineDrawer::ShouldAddPoint(Vector2 pos) const
{
    const LineStrip* line = LastLine();
    if (!line)
        return false;
    // Compares squares and so needs no root. With a minimum of 5, a point 3 across and 4 down
    // gives 9 + 16 = 25 and is just accepted. The first point of a stroke has nothing to keep away
    // from.
    const float minimum = _minPixelDistanceBetweenPoints * _minPixelDistanceBetweenPoints;
    return line->Points().empty() || ShapeMatching::SquaredDistance(line->LastPoint(), pos) >= minimum;
}

Vector2 UiLineDrawer::RealToLine(Vector2 position) const
{
    const Rect rect = Object()->LocalRect();
    const Vector2 local = Object()->WorldToLocal(position);
    // In a rectangle from -100 to 100, a local x of 50 becomes 0.75.
    return {Mathf::InverseLerp(rect.Min().x, rect.Max().x, local.x),
        Mathf::InverseLerp(rect.Min().y, rect.Max().y, local.y)};
}

void UiLineDrawer::OnPointerDown(PointerEventData& pointer)
{
    // With shift held, a developer draws straight lines click by click.
    const bool isClickDrawing = Keyboard::IsHeld(Qt::Key_Shift);
    // With shift, a click extends the last stroke. If there is none, or the click is too near its
    // last point, the point is kept and the next shift click starts a new stroke from it. Without
    // shift the point just waits for a drag.
    if (isClickDrawing && _clickStartPoint)
        StartLine(pointer.position);
    else if (!isClickDrawing || !TryAddPoint(pointer.position))
        _clickStartPoint = pointer.position;
}

}
