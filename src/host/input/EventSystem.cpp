/*
 * Passes input to the module in charge, finds the objects under a point and keeps the selection.
 * Deliver holds the input's time for as long as the module works on it, so handlers can ask for it
 * through InputTime. The stamp, the selection and the replacement module are shared by these
 * functions without a lock, so the calls belong on one thread.
 */
#include "host/input/EventSystem.h"

#include "host/core/HostLog.h"
#include "host/frames/FrameLoop.h"
#include "host/graphics/Graphic.h"
#include "host/input/Dispatch.h"
#include "host/scene/Scene.h"

#include <QGuiApplication>
#include <QScopedValueRollback>
#include <QStyleHints>

#include <ranges>

namespace Quorvane::EventSystem {
namespace {

std::optional<Clock::Instant> inputTime;
Ref<SceneObject> selected;
Ref<InputModule> replacement;

bool IsHit(const SceneObject& object, Vector2 point)
{
    return std::ranges::any_of(object.Components(), [point](const Component* component) {
        const auto* graphic = qobject_cast<const Graphic*>(component);
        return graphic && graphic->Raycast(point);
    });
}

void CollectHits(SceneObject& object, Vector2 point, size_t limit, std::vector<SceneObject*>& hits)
{
    // The last child comes first and the object after its children, so hits come out from the
    // front. An inactive child hides its whole subtree, and with a limit of 1 nothing behind the
    // first hit is tested.
    for (SceneObject* child : object.Children() | std::views::reverse) {
        if (hits.size() < limit && child->IsActiveSelf())
            CollectHits(*child, point, limit, hits);
    }
    if (hits.size() < limit && IsHit(object, point))
        hits.push_back(&object);
}

void UpdateSelected()
{
    // After this the selection is null, unless a Deselect handler has chosen another object, and
    // Send ignores null.
    if (selected && !selected->IsActiveInHierarchy())
        SetSelected(nullptr);
    Dispatch::Send(selected, EventTriggerType::UpdateSelected);
}

}

Clock::Instant InputTime()
{
    return inputTime.value_or(Clock::Now());
}

Clock::Duration DoubleTapInterval()
{
    return std::chrono::milliseconds(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

SceneObject* Raycast(Vector2 point)
{
    std::vector<SceneObject*> hits;
    CollectHits(Scene::Root(), point, 1, hits);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<SceneObject*> RaycastAll(Vector2 point)
{
    std::vector<SceneObject*> hits;
    CollectHits(Scene::Root(), point, hits.max_size(), hits);
    return hits;
}

SceneObject* Selected()
{
    return selected;
}

void SetSelected(SceneObject* object)
{
    // Being static, the connection is made once, by the first call. Before that there is no
    // selection to update.
    [[maybe_unused]] static const auto connection = FrameLoop::FrameEnded().Connect(Owner::Forever(), UpdateSelected);
    if (object == selected)
        return;
    // The new object is stored before the handlers run, so they already see it in Selected.
    Dispatch::Send(std::exchange(selected, object), EventTriggerType::Deselect);
    // The object that lost the selection may have passed it to a third.
    if (object == selected)
        Dispatch::Send(object, EventTriggerType::Select);
}

InputModule& Module()
{
    static InputModule standard;
    // A disabled replacement is not forgotten and serves again once it is enabled.
    return replacement && replacement->IsActiveAndEnabled() ? *replacement : standard;
}

void SetModule(InputModule* module)
{
    replacement = module;
}

void Deliver(const PointerInput& input)
{
    // The previous value is restored rather than cleared, so a delivery within another leaves the
    // outer stamp intact.
    const QScopedValueRollback stamp(inputTime, std::optional(input.time));
    Guarded([&] { Module().Process(input); });
}

}
