/*
 * Works out where a finger has to go, from the scene as it is now, and moves nothing itself.
 * Operates tells whether a tap at a point would reach an object, and SwipeTowards proposes one
 * drag that brings it nearer. The caller carries out the drag and asks again, because one swipe
 * may not be enough.
 */
#include "devtools/robot/driver/Reach.h"

#include "devtools/robot/driver/Target.h"
#include "host/controls/ScrollRect.h"
#include "host/controls/Selectable.h"
#include "host/graphics/CanvasGroup.h"
#include "host/input/Dispatch.h"
#include "host/input/EventSystem.h"
#include "host/input/PresentationGate.h"

namespace Quorvane::Veltaro::Reach {
namespace {

/// Shares of the viewport's height. The shortest swipe must still count as a drag, and never as a tap.
constexpr float LongestSwipe = 0.7f;
constexpr float ShortestSwipe = 0.1f;
// In a viewport 600 high, a point within 72 of the middle is left where it is.
constexpr float NearEnough = 0.12f;

/// A point of the viewport at which a drag scrolls the view, and moves no control inside it.
std::optional<Vector2> GripOf(const ScrollRect& view, bool movesUp)
{
    // An upward drag starts low: from 0.15, the longest swipe ends at 0.85, still inside the
    // viewport. Downward drags are mirrored.
    for (const float y : {0.15f, 0.3f, 0.5f}) {
        for (const float x : {0.02f, 0.5f}) {
            const Vector2 point = PointOf(*view.Viewport(), {x, movesUp ? y : 1 - y});
            // Fails where something covers the view, or where a control inside it would take the
            // drag for itself.
            if (Dispatch::FindDragReceiver(EventSystem::Raycast(point)) == view.Object())
                return point;
        }
    }
    return std::nullopt;
}

std::optional<Swipe> SwipeIn(const ScrollRect& view, Vector2 point)
{
    const float height = view.Viewport()->Size().y;
    const float hidden = view.Content()->Size().y - height;
    const float wanted = PointOf(*view.Viewport()).y - point.y;
    const bool movesUp = wanted > 0;
    const float position = view.NormalizedPosition(1);
    // Position 1 is the top of the content. With 1000 hidden and a position of 0.75, the content
    // can still move up by 750 and down by 250.
    const float room = hidden * (movesUp ? position : 1 - position);
    if (hidden < 1 || room < 1 || std::abs(wanted) < NearEnough * height)
        return std::nullopt;

    const auto grip = GripOf(view, movesUp);
    if (!grip)
        return std::nullopt;
    // With a height of 600, a point 900 below the middle and room for 750, the swipe is cut to
    // 420. With room for only 20 it is still 60 long, so that it counts as a drag.
    const float length = std::clamp(std::min(std::abs(wanted), room), ShortestSwipe * height, LongestSwipe * height);
    return Swipe{*grip, *grip + Vector2(0, movesUp ? length : -length)};
}

}

Vector2 PointOf(const SceneObject& object, Vector2 share)
{
    const Rect rect = object.LocalRect();
    return object.LocalToWorld(rect.position + rect.size * share);
}

bool Operates(const SceneObject& object, Vector2 point)
{
    const SceneObject* receiver = Dispatch::FindReceiver(
        EventSystem::Raycast(point), {EventTriggerType::PointerDown, EventTriggerType::PointerClick});
    // Both directions count: a button inside the object, or the button whose label the object is.
    if (!receiver || !(LiesIn(receiver, &object) || LiesIn(&object, receiver))
        || PresentationGate::Withholder(receiver, Clock::Now()))
        return false;
    const auto* control = receiver->GetComponent<Selectable>();
    return control ? control->IsInteractable() : CanvasGroup::AllowsInteraction(receiver);
}

std::optional<Swipe> SwipeTowards(const SceneObject& object, Vector2 point)
{
    for (const SceneObject* ancestor = object.Parent(); ancestor; ancestor = ancestor->Parent()) {
        const auto* view = ancestor->GetComponent<ScrollRect>();
        if (!view || !view->IsVertical() || !LiesIn(&object, view->Content()))
            continue;
        // The innermost view goes first. An outer one gets its turn when the inner one cannot
        // bring the point any nearer.
        if (const auto swipe = SwipeIn(*view, point))
            return swipe;
    }
    return std::nullopt;
}

}
