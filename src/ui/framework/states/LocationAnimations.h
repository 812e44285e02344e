#pragma once

#include "host/animation/CurveObject.h"
#include "host/core/Signal.h"
#include "host/scene/SceneObject.h"
#include "ui/framework/resolution/ConfiguredSettings.h"
#include "ui/framework/states/RectTransformData.h"

#include <QQmlListProperty>

namespace Quorvane::SveldUi {

class LocationAnimationEvent : public Signal<> {
public:
    LocationAnimationEvent() = default;
    LocationAnimationEvent(const Owner& owner, const std::vector<Action>& actions);
};
using LocationAnimationEventPtr = std::shared_ptr<LocationAnimationEvent>;

/// A move between two named locations. The curve gives the share of the way; an unknown name means "where it is".
class LocationAnimation : public CurveObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER Name)
    Q_PROPERTY(QString from MEMBER From)
    Q_PROPERTY(QString to MEMBER To)
    Q_PROPERTY(bool animateWithEulerRotation MEMBER AnimateWithEulerRotation)
    Q_PROPERTY(float timeScale MEMBER TimeScale)

public:
    using CurveObject::CurveObject;

    QString Name;
    QString From;
    QString To;
    bool AnimateWithEulerRotation = true;
    float TimeScale = 1;
    const LocationAnimationEventPtr ActionBeforeStart = std::make_shared<LocationAnimationEvent>();
    const LocationAnimationEventPtr ActionAfterFinish = std::make_shared<LocationAnimationEvent>();
};

/// Moves its object between named locations. What a location leaves out is as the object itself has it.
///
///     LocationAnimations {
///         locations: ({ Up: { anchoredPosition: "0,40", configs: { Landscape: { anchoredPosition: "0,20" } } } })
///         LocationAnimation { name: "Rise"; to: "Up"; keys: [[0, 0], [0.2, 1]] }
///     }
class LocationAnimations : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant locations MEMBER _authoredLocations)
    Q_PROPERTY(QQmlListProperty<Quorvane::SveldUi::LocationAnimation> animations READ AnimationList)
    Q_PROPERTY(QString startUpAnimation MEMBER StartUpAnimation)
    Q_CLASSINFO("DefaultProperty", "animations")

public:
    using Animation = LocationAnimation;

    struct LocationData {
        RectTransformData& CurrentTransformData() { return Transform.Current(); }

        QString Name;
        ConfiguredSettings<RectTransformData> Transform;
    };

    struct AnimationState {
        LocationAnimation* Animation;
        RectTransformData From;
        RectTransformData To;
        LocationAnimationEventPtr ActionAfterFinish;
        float Duration;
        bool Loop;
        float TimeScale;
        float Time = 0;
    };

    std::vector<LocationData>& Locations();
    QList<Animation*>& Animations() { return _animations; }
    /// Null when there is none of that name.
    LocationData* GetLocation(const QString& name);
    Animation* GetAnimation(const QString& name) const;
    /// The location's data, or else where the object is now.
    RectTransformData GetLocationTransformFallbackCurrent(const QString& name);
    void SetToLocation(const QString& name);

    /// Replaces the running animation, unless it is this one. The arguments replace the animation's own for this run.
    void StartAnimation(
        const QString& name, std::optional<float> timeScale = {}, LocationAnimationEventPtr onFinish = {});
    void StartAnimation(const QString& name, LocationAnimationEventPtr onFinish);
    /// Without the finish event.
    void StopCurrentAnimation() { _running.reset(); }
    bool IsAnimating() const { return _running != nullptr; }
    const AnimationState* RunningAnimation() const { return _running.get(); }

    QString StartUpAnimation;

protected:
    void OnCreate() override { Locations(); }
    void OnStart() override { StartAnimation(StartUpAnimation); }
    void OnUpdate() override;

private:
    QQmlListProperty<Animation> AnimationList() { return {this, &_animations}; }

    QVariant _authoredLocations;
    std::vector<LocationData> _locations;
    QList<Animation*> _animations;
    std::shared_ptr<AnimationState> _running;
};

}
