/*
 * Tests a point against the clickable shape by its offset from the rectangle's centre, in local
 * units.
 */
#include "ui/framework/graphics/InteractionArea.h"

#include "host/core/Exception.h"

namespace Quorvane::SveldUi {

bool InteractionArea::IsRaycastLocationValid(Vector2 worldPoint) const
{
    const Vector2 half = Object()->Size() / 2;
    const Vector2 offset = Object()->WorldToLocal(worldPoint) - Object()->LocalRect().Center();
    switch (ClickableShape) {
    case Shape::Rectangle:
        return true;
    case Shape::RoundedRectangle: {
        const float radius = std::min({CurrentCornerRadius(), half.x, half.y});
        // Positive in both axes only within a corner's square. With half size (50, 20) and radius
        // 10, offset (45, 15) gives (5, 5), a hit as 50 <= 100; (49, 19) gives (9, 9), a miss.
        const Vector2 intoCorner(std::abs(offset.x) - half.x + radius, std::abs(offset.y) - half.y + radius);
        return intoCorner.x <= 0 || intoCorner.y <= 0 || intoCorner.SqrMagnitude() <= radius * radius;
    }
    case Shape::Ellipse:
        return (offset / half).SqrMagnitude() <= 1;
    }
    throw NotImplementedException(Format("There is no shape {0}.", static_cast<int>(ClickableShape)));
}

void InteractionArea::OnEnable()
{
    Graphic::OnEnable();
    UpdateCornerRadius();
}

}
