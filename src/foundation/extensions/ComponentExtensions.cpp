#include "foundation/extensions/ComponentExtensions.h"

#include "host/core/Exception.h"
#include "host/frames/FrameLoop.h"

namespace Quorvane::Utilities {
namespace {

void StartIfActive(Component* component, const char* operation, Routine routine)
{
    if (!component->IsActiveAndEnabled())
        throw Exception(
            Format("'{0}' was refused because the component or its scene object is not active.", operation));
    component->StartRoutine(std::move(routine));
}

/// The callback before this one may have destroyed the component.
void Call(const Owner& owner, const auto& callback, auto... arguments)
{
    if (callback && owner.IsAlive())
        callback(arguments...);
}

Routine WaitThenAct(Owner owner, Wait wait, std::function<bool()> predicate, Action action)
{
    co_await wait;
    // A condition that already holds does not suspend, so repeating it would never let the frame end.
    const Wait again = wait.kind == Wait::Kind::Condition ? NextFrame() : wait;
    while (predicate && !predicate())
        co_await again;
    Call(owner, action);
}

Routine RunThenAct(Owner owner, Routine routine, Action action)
{
    co_await std::move(routine);
    Call(owner, action);
}

Routine Repeat(
    Owner owner, Wait interval, std::function<bool(int)> isOver, std::function<void(int)> action, Action onFinish)
{
    for (int counter = 0; !isOver || !isOver(counter); ++counter) {
        Call(owner, action, counter);
        co_await interval;
    }
    Call(owner, onFinish);
}

Routine Play(Owner owner, AnimationSteps steps, float duration, float delay, Action finishCallback)
{
    if (delay > 0)
        co_await WaitForSeconds(delay);
    Call(owner, steps.begin);
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += FrameLoop::DeltaTime();
        Call(owner, steps.advance, elapsed / duration);
        co_await NextFrame();
    }
    Call(owner, steps.end);
    Call(owner, finishCallback);
}

}

void WaitAndDo(Component* component, Wait waitingTime, Action action)
{
    WaitAndDo(component, std::move(waitingTime), {}, std::move(action));
}

void WaitAndDo(Component* component, Wait waitingTime, std::function<bool()> predicate, Action action)
{
    StartIfActive(component, "WaitAndDo",
        WaitThenAct(component, std::move(waitingTime), std::move(predicate), std::move(action)));
}

void DoActionAfterRoutine(Component* component, Routine routine, Action action)
{
    StartIfActive(component, "DoActionAfterRoutine", RunThenAct(component, std::move(routine), std::move(action)));
}

void RepeatDo(Component* component, Wait intervalTime, std::function<bool(int)> terminationPredicate,
    std::function<void(int)> action, Action onFinish)
{
    StartIfActive(component, "RepeatDo",
        Repeat(component, std::move(intervalTime), std::move(terminationPredicate), std::move(action),
            std::move(onFinish)));
}

RoutineHandle StartAnimation(
    Component* component, AnimationSteps steps, float duration, float delay, Action finishCallback)
{
    return component->StartRoutine(Play(component, std::move(steps), duration, delay, std::move(finishCallback)));
}

RoutineHandle AnimateFloat(Component* component, float from, float to, float duration,
    std::function<void(float)> onValueChanged, float delay, Action finishCallback)
{
    return Animate(component, from, to, duration, onValueChanged, Mathf::Lerp<float>, delay, finishCallback);
}

RoutineHandle AnimateVector2(Component* component, Vector2 from, Vector2 to, float duration,
    std::function<void(Vector2)> onValueChanged, float delay, Action finishCallback)
{
    return Animate(component, from, to, duration, onValueChanged, Mathf::Lerp<Vector2>, delay, finishCallback);
}

RoutineHandle AnimateVector3(Component* component, Vector3 from, Vector3 to, float duration,
    std::function<void(Vector3)> onValueChanged, float delay, Action finishCallback)
{
    return Animate(component, from, to, duration, onValueChanged, Mathf::Lerp<Vector3>, delay, finishCallback);
}

RoutineHandle AnimateVector4(Component* component, Vector4 from, Vector4 to, float duration,
    std::function<void(Vector4)> onValueChanged, float delay, Action finishCallback)
{
    return Animate(component, from, to, duration, onValueChanged, Mathf::Lerp<Vector4>, delay, finishCallback);
}

RoutineHandle AnimateColor(Component* component, Color from, Color to, float duration,
    std::function<void(Color)> onValueChanged, float delay, Action finishCallback)
{
    return Animate(component, from, to, duration, onValueChanged, Mathf::Lerp<Color>, delay, finishCallback);
}

}
