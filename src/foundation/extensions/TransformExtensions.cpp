/*
 * Walks the scene hierarchy up to its root or down through its children, and resets and measures
 * rect transforms. Both downward walks share one recursion, which two predicates steer.
 */
#include "foundation/extensions/TransformExtensions.h"

#include "host/app/Screen.h"

namespace Quorvane::Utilities {

SceneObject* GetTopMostParent(SceneObject* object)
{
    return object->Parent() ? GetTopMostParent(object->Parent()) : object;
}

void ResetToIdentity(RectTransform* transform)
{
    transform->SetLocalPosition({});
    transform->SetAngle(0);
    transform->SetLocalScale({1, 1, 1});
}

std::vector<SceneObject*> IterateChilds(
    const SceneObject* parent, const SceneObjectPredicate& descendsInto, const SceneObjectPredicate& returns)
{
    std::vector<SceneObject*> found;
    for (SceneObject* child : parent->Children()) {
        // The two predicates are independent: a child left out of the result is still searched if
        // descendsInto accepts it.
        if (!returns || returns(child))
            found.push_back(child);
        if (!descendsInto || descendsInto(child))
            std::ranges::copy(IterateChilds(child, descendsInto, returns), std::back_inserter(found));
    }
    return found;
}

std::vector<SceneObject*> IterateAllChilds(const SceneObject* parent, bool includeSubChilds, bool activeObjectsOnly)
{
    if (activeObjectsOnly && !parent->IsActiveInHierarchy())
        return {};
    // Each child's own flag is enough, because the parent is active in the hierarchy and inactive
    // children are never entered.
    const auto counts = [=](const SceneObject* child) { return !activeObjectsOnly || child->IsActiveSelf(); };
    const auto descendsInto = [=](const SceneObject* child) { return includeSubChilds && counts(child); };
    return IterateChilds(parent, descendsInto, counts);
}

Rect ToScreenRect(const RectTransform* element, bool startAtBottom)
{
    const auto [lowerLeft, upperLeft, upperRight, lowerRight] = element->WorldCorners();
    if (startAtBottom)
        return Rect::FromCorners(lowerLeft, upperRight);
    // Flips y: on a screen 1080 high, a top edge at 1000 becomes 80 and a bottom edge at 900
    // becomes 180, so the upper left corner now has the smaller values and goes first.
    const auto fromTop = [](Vector2 point) { return Vector2(point.x, Screen::Size().y - point.y); };
    return Rect::FromCorners(fromTop(upperLeft), fromTop(lowerRight));
}

}
