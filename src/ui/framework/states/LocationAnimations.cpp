/*
 * Moves an object by blending two snapshots of its placement along a curve. StartAnimation
 * resolves both ends into one run state; OnUpdate then evaluates the curve, writes the blend and
 * advances the time until the duration is reached. Lookups of a location go through Locations,
 * which parses the authored ones first.
 */
#include "ui/framework/states/LocationAnimations.h"

#include "host/frames/FrameLoop.h"

namespace Quorvane::SveldUi {

LocationAnimationEvent::LocationAnimationEvent(const Owner& owner, const std::vector<Action>& actions)
{
    for (const Action& action : actions)
        Connect(owner, action);
}

std::vector<LocationAnimations::LocationData>& LocationAnimations::Locations()
{
    // Read on first use: a control that is enabled earlier may already start an animation.
    const QVariantMap authored = PlainValue(std::exchange(_authoredLocations, {})).toMap();
    // The exchange above leaves the authored value empty, so later calls add nothing twice.
    for (const auto& [name, values] : authored.asKeyValueRange()) {
        auto& transform = _locations.emplace_back(name).Transform;
        TemplateMap map(values);
        // The object's present state goes in before the template is read, so keys left out keep
        // the object's values.
        transform.Fallback.PullFromTransform(*Object());
        transform.Fallback.Read(map);
        transform.Author(map.Take("configs"));
        map.Finish();
    }
    return _locations;
}

// The pointer leads into a vector and is good only until another location is added.
LocationAnimations::LocationData* LocationAnimations::GetLocation(const QString& name)
{
    const auto found = std::ranges::find(Locations(), name, &LocationData::Name);
    return found != _locations.end() ? &*found : nullptr;
}

LocationAnimation* LocationAnimations::GetAnimation(const QString& name) const
{
    const auto found = std::ranges::find(_animations, name, &Animation::Name);
    return found != _animations.end() ? *found : nullptr;
}

RectTransformData LocationAnimations::GetLocationTransformFallbackCurrent(const QString& name)
{
    RectTransformData present(*Object());
    LocationData* location = GetLocation(name);
    RectTransformData& data = location ? location->CurrentTransformData() : present;
    // For a known name this sets the flag on the stored location itself; the caller then gets a
    // copy.
    data.SetSaveRotationAsEuler(true);
    return data;
}

void LocationAnimations::SetToLocation(const QString& name)
{
    if (LocationData* location = GetLocation(name))
        location->CurrentTransformData().PushToTransform(*Object());
}

void LocationAnimations::StartAnimation(
    const QString& name, std::optional<float> timeScale, LocationAnimationEventPtr onFinish)
{
    Animation* animation = GetAnimation(name);
    if (!animation || animation->To.isEmpty() || (_running && _running->Animation == animation))
        return;
    StopCurrentAnimation();
    const AnimationCurve& curve = animation->Curve;
    // With fewer than two keys there is nothing to play: the object jumps to its target, and
    // neither the start nor the finish event is raised.
    if (curve.Keys().size() < 2)
        return SetToLocation(animation->To);

    const float speed = timeScale.value_or(animation->TimeScale);
    // A negative speed is governed by the wrap mode before the first key, a positive one by the
    // mode after the last. Speed 0 never counts as looping.
    const bool loops = speed != 0 && (speed > 0 ? curve.PostWrapMode : curve.PreWrapMode) != WrapMode::Clamp;
    _running = std::make_shared<AnimationState>(animation, GetLocationTransformFallbackCurrent(animation->From),
        GetLocationTransformFallbackCurrent(animation->To), onFinish ? onFinish : animation->ActionAfterFinish,
        curve.Duration(), loops, speed);
    (*animation->ActionBeforeStart)();
}

void LocationAnimations::StartAnimation(const QString& name, LocationAnimationEventPtr onFinish)
{
    StartAnimation(name, std::nullopt, std::move(onFinish));
}

void LocationAnimations::OnUpdate()
{
    // This copy keeps the run alive while a listener stops or replaces it.
    const std::shared_ptr<AnimationState> run = _running;
    if (!run || run->Animation->Curve.Keys().empty())
        return;
    // The time is set back to the duration, so the end of the curve is hit exactly: at a duration
    // of 0.2, a time of 0.24 is evaluated as 0.2.
    const bool isLastFrame = !run->Loop && run->Time >= run->Duration;
    if (isLastFrame)
        run->Time = run->Duration;

    const float share = run->Animation->Curve.Evaluate(run->Time);
    RectTransformData::LerpUnclamped(run->From, run->To, share, run->Animation->AnimateWithEulerRotation)
        .PushToTransform(*Object());
    // Time advances after the write, so the first frame shows the curve at 0.
    run->Time += run->TimeScale * FrameLoop::DeltaTime();
    if (!isLastFrame)
        return;

    Guarded(*run->ActionAfterFinish);
    // A listener may have started the next animation.
    if (_running == run)
        StopCurrentAnimation();
}

}
