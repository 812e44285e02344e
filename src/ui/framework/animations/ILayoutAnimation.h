#pragma once

#include "host/core/Signal.h"
#include "host/scene/SceneObject.h"
#include "ui/framework/Namespace.h"

namespace Quorvane::SveldLayout {

enum class TransitionDirection { Appear, Disappear };

/// An animation of a whole scene object, which its user steps once a frame.
class ILayoutAnimation {
public:
    virtual ~ILayoutAnimation() = default;

    virtual TransitionDirection GetTransitionDirection() const = 0;
    virtual float DurationInSeconds() const = 0;
    virtual float StartDelayInSeconds() const = 0;
    virtual Signal<ILayoutAnimation&>& AnimationFinishedCallback() = 0;
    virtual bool WasStarted() const = 0;
    virtual bool HasEnded() const = 0;
    /// Whether what it brings in can be seen, as it stands, where it ends up: a person may aim at it from then on.
    virtual bool Reveals() const { return true; }

    virtual void Start(SceneObject* transitionObject) = 0;
    virtual void Update() = 0;
    /// Leaves the object as it was found, and the animation ready to run again.
    virtual void Restore() = 0;
};

using LayoutAnimationPtr = std::shared_ptr<ILayoutAnimation>;

}
