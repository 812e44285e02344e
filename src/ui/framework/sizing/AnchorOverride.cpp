/*
 * Moves an object's anchors onto points of other objects, at each update and whenever the
 * resolution changes. UpdateAnchors starts from the present anchors, has TryGetAnchor express each
 * reference's rectangle in shares of the parent, and takes the wanted point from
 * GetAnchorPosition. The result is written back in one SetPlacement call. Author and Authored
 * carry the references from and to template values.
 */
#include "ui/framework/sizing/AnchorOverride.h"

#include "host/core/Exception.h"
#include "host/scene/Scene.h"
#include "host/values/Format.h"
#include "ui/framework/sizing/RectTransformExtensions.h"

namespace Quorvane::SveldUi {
namespace {

using ReferenceLocation = AnchorOverride::ReferenceLocation;

Vector2 GetAnchorPosition(const SceneObject& reference, Rect rect, ReferenceLocation location)
{
    switch (location) {
    case ReferenceLocation::Center:
        return rect.Center();
    case ReferenceLocation::Pivot:
        // The pivot is a share of the size: for a rectangle from 0.2 to 0.6, a pivot of 0.5 gives
        // 0.4.
        return rect.Min() + reference.Pivot() * rect.size;
    case ReferenceLocation::LowerLeft:
        return rect.Min();
    case ReferenceLocation::UpperRight:
        return rect.Max();
    // Disabled ends up here too, so callers must sort it out first, as UpdateAnchors does.
    default:
        throw NotImplementedException(Format("The location {0} has no position.", location));
    }
}

}

void AnchorOverride::AnchorReferenceCollection::Author(const QVariant& references)
{
    // A key that was left out keeps the present references, while an empty list removes them.
    if (!references.isValid())
        return;
    Elements.clear();
    for (const QVariant& entry : PlainValue(references).toList()) {
        AnchorReference& element = Elements.emplace_back();
        TemplateMap map(entry);
        // A value that is no scene object becomes null, and TryGetAnchor then skips the entry.
        element.Reference = map.Take("reference").value<SceneObject*>();
        map.Read("minX", element.MinX);
        map.Read("maxX", element.MaxX);
        map.Read("minY", element.MinY);
        map.Read("maxY", element.MaxY);
        map.Finish();
    }
}

QVariant AnchorOverride::AnchorReferenceCollection::Authored() const
{
    QVariantList entries;
    for (const AnchorReference& element : Elements) {
        // Uses the keys that Author reads, and writes the locations by name.
        entries +=
            QVariantMap{{"reference", QVariant::fromValue(element.Reference.Get())}, {"minX", EnumName(element.MinX)},
                {"maxX", EnumName(element.MaxX)}, {"minY", EnumName(element.MinY)}, {"maxY", EnumName(element.MaxY)}};
    }
    return entries;
}

void AnchorOverride::UpdateAnchors()
{
    // Edges that no reference sets keep these values.
    Vector2 min = Object()->AnchorMin();
    Vector2 max = Object()->AnchorMax();
    for (const AnchorReference& element : CurrentAnchors().Elements) {
        const std::optional<Rect> rect = TryGetAnchor(element);
        const auto follow = [&](Vector2& anchor, int axis, ReferenceLocation location) {
            // A missing rectangle or a Disabled location leaves the edge to earlier references.
            // The axis picks one coordinate of the point, so LowerLeft means the left side for
            // MinX and the bottom for MinY.
            if (rect && location != ReferenceLocation::Disabled)
                anchor[axis] = GetAnchorPosition(*element.Reference, *rect, location)[axis];
        };
        follow(min, 0, element.MinX);
        follow(max, 0, element.MaxX);
        follow(min, 1, element.MinY);
        follow(max, 1, element.MaxY);
    }
    // Position and size delta go back unchanged, so the object keeps its offsets relative to the
    // new anchors.
    Object()->SetPlacement(min, max, Object()->AnchoredPosition(), Object()->SizeDelta());
}

std::optional<Rect> AnchorOverride::TryGetAnchor(const AnchorReference& reference) const
{
    const SceneObject& parent = Object()->Parent() ? *Object()->Parent() : Scene::Root();
    // The size is a divisor below, so a parent without width or height cannot give shares.
    if (!reference.Reference || parent.Size().x == 0 || parent.Size().y == 0)
        return std::nullopt;
    // Local points count from the parent's pivot, while anchors count from its lower left corner.
    // With a width of 200 and a pivot of 0.5, a local x of 50 gives 0.25 + 0.5 = 0.75.
    const auto toAnchor = [&parent](
                              Vector2 point) { return parent.WorldToLocal(point) / parent.Size() + parent.Pivot(); };
    const Rect onScreen = ToScreenRect(*reference.Reference, true);
    return Rect::FromCorners(toAnchor(onScreen.Min()), toAnchor(onScreen.Max()));
}

}
