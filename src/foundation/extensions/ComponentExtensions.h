#pragma once

#include "foundation/Namespace.h"
#include "host/scene/Component.h"
#include "host/values/Color.h"
#include "host/values/Vector.h"

// Work that is scheduled on a component, and ends with it. Empty callbacks are skipped.
namespace Quorvane::Utilities {

/// These four raise an error unless the component is active and enabled.
void WaitAndDo(Component* component, Wait waitingTime, Action action);
/// Waits again and again until `predicate` holds after a wait.
void WaitAndDo(Component* component, Wait waitingTime, std::function<bool()> predicate, Action action);
void DoActionAfterRoutine(Component* component, Routine routine, Action action);
/// Counts from 0, and acts for the first time at once.
void RepeatDo(Component* component, Wait intervalTime, std::function<bool(int)> terminationPredicate,
    std::function<void(int)> action, Action onFinish = {});

/// An animation without its value type.
struct AnimationSteps {
    Action begin;
    /// The last fraction may pass 1.
    std::function<void(float fraction)> advance;
    Action end;
};
RoutineHandle StartAnimation(
    Component* component, AnimationSteps steps, float duration, float delay, Action finishCallback);

/// Reports `from`, then a value each frame beginning with the same one, then `to`.
template <class T>
RoutineHandle Animate(Component* component, T from, T to, float duration,
    std::type_identity_t<std::function<void(T)>> onValueChanged,
    std::type_identity_t<std::function<T(T, T, float)>> lerpFunction, float delay = 0, Action finishCallback = {})
{
    AnimationSteps steps;
    if (onValueChanged) {
        steps.begin = [=] { onValueChanged(from); };
        steps.advance = [=](float fraction) { onValueChanged(lerpFunction(from, to, fraction)); };
        steps.end = [=] { onValueChanged(to); };
    }
    return StartAnimation(component, std::move(steps), duration, delay, std::move(finishCallback));
}

RoutineHandle AnimateFloat(Component* component, float from, float to, float duration,
    std::function<void(float)> onValueChanged, float delay = 0, Action finishCallback = {});
RoutineHandle AnimateVector2(Component* component, Vector2 from, Vector2 to, float duration,
    std::function<void(Vector2)> onValueChanged, float delay = 0, Action finishCallback = {});
RoutineHandle AnimateVector3(Component* component, Vector3 from, Vector3 to, float duration,
    std::function<void(Vector3)> onValueChanged, float delay = 0, Action finishCallback = {});
RoutineHandle AnimateVector4(Component* component, Vector4 from, Vector4 to, float duration,
    std::function<void(Vector4)> onValueChanged, float delay = 0, Action finishCallback = {});
RoutineHandle AnimateColor(Component* component, Color from, Color to, float duration,
    std::function<void(Color)> onValueChanged, float delay = 0, Action finishCallback = {});

}
