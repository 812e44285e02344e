/*
 * Parses tagged text and finds where its characters and links lie. CharacterRects lays out the
 * current picture and converts the spans to local points; FindLink measures the distance from a
 * point to those rectangles.
 */
#include "host/text/RichText.h"

#include "host/text/RichTextTags.h"
#include "host/text/TextItem.h"

namespace Quorvane {

std::vector<Rect> RichText::CharacterRects(int start, int length) const
{
    const TextPicture picture = Picture();
    const TextLayout layout = picture.Layout();
    std::vector<Rect> rects;
    for (const TextLayout::Span& span : layout.Spans(start, length)) {
        const QRectF rect = span.rect.translated(picture.OriginOf(layout));
        // Local y points up, so the item's bottom left is the lower corner and its top right the
        // upper one.
        rects.push_back(
            Rect::FromCorners(Object()->ItemToLocal(rect.bottomLeft()), Object()->ItemToLocal(rect.topRight())));
    }
    return rects;
}

StyledText RichText::Style(const QString& text) const
{
    return RichTextTags::Parse(text);
}

TextPicture RichText::Picture() const
{
    TextPicture picture = TextGraphic::Picture();
    picture.tintsSprites = _tintsSprites;
    return picture;
}

std::optional<int> RichText::FindLink(Vector2 worldPoint, float maxDistance) const
{
    const Vector2 point = Object()->WorldToLocal(worldPoint);
    std::optional<int> nearest;
    for (int index = 0; index < std::ssize(Links()); ++index) {
        const TextLink& link = Links()[index];
        for (const Rect& rect : CharacterRects(link.start, static_cast<int>(link.text.size()))) {
            // The point of the rectangle nearest to the given one. For x = 5 and a rectangle from
            // 10 to 20 it lies at 10; a point inside stays put, at distance 0.
            const Vector2 inside(
                std::clamp(point.x, rect.Min().x, rect.Max().x), std::clamp(point.y, rect.Min().y, rect.Max().y));
            // The limit shrinks to the best distance so far, and of equal ones the later link
            // wins. Equality has to count, as FindIntersectingLink passes 0.
            if (const float distance = Vector2::Distance(point, inside); distance <= maxDistance) {
                maxDistance = distance;
                nearest = index;
            }
        }
    }
    return nearest;
}

}
