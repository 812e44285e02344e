/*
 * Moves strokes between a drawer and a shape. Reading hands the drawer's strips to the shape,
 * while showing replaces the drawer's list and redraws it at once.
 */
#include "ui/kit/drawing/UiShapeController.h"

#include "host/core/Exception.h"

namespace Quorvane::Veltaro {

UiLineDrawer& UiShapeController::LineDrawer() const
{
    if (!_lineDrawer)
        throw InvalidOperationException(ToString() + " has no line drawer.");
    return *_lineDrawer;
}

void UiShapeController::ShapeFromLineRenderer()
{
    _shape = std::make_shared<ShapeMatching::Shape>(LineDrawer().LineStrips());
}

void UiShapeController::ShapeToLineRenderer(const ShapePtr& shape, UiLineDrawer& lineDrawer)
{
    // The drawer keeps the lines it has, so clear it first if nothing should show.
    if (!shape)
        return;
    ShapeMatching::LineStripList strips = shape->Lines();
    if (shape->IsNormalized()) {
        for (auto& strip : strips) {
            std::vector<Vector2> points = strip->Points();
            for (Vector2& point : points)
                point = shape->UnNormalizePoint(point);
            // The list is a copy, but its entries still point to the shape's strips. A new strip
            // keeps the shape itself normalized.
            strip = std::make_shared<ShapeMatching::LineStrip>(std::move(points), strip->IsClosed());
        }
    }
    lineDrawer.LineStrips() = std::move(strips);
    lineDrawer.UpdateLines();
}

}
