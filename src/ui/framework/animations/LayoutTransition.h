/*
 * Groups the animations of a layout change into two sides, one for what appears and one for what
 * disappears. Public calls choose a side and pass it to shared private helpers, so both are
 * filled, started and checked by the same code. Each side keeps its own started flag and finished
 * signal, and a third signal stands for the transition as a whole.
 */
#pragma once

#include "ui/framework/animations/ILayoutAnimation.h"

#include <algorithm>

namespace Quorvane::SveldLayout {

class LayoutTransition;
using LayoutTransitionPtr = std::shared_ptr<LayoutTransition>;

/// The animations of the layout that opens and of the one that closes. Once it has finished it can run again.
class LayoutTransition : public Tracked, public std::enable_shared_from_this<LayoutTransition> {
public:
    // Ownership by a shared_ptr is what shared_from_this depends on; on an instance made without
    // one it throws std::bad_weak_ptr.
    static LayoutTransitionPtr Create() { return std::make_shared<LayoutTransition>(); }

    /// Each can be called once, and returns this transition.
    LayoutTransitionPtr SetInAnimations(std::vector<LayoutAnimationPtr> appearAnimations);
    LayoutTransitionPtr SetOutAnimations(std::vector<LayoutAnimationPtr> disappearAnimations);

    float TotalInDuration() const { return _in.Duration(); }
    float TotalOutDuration() const { return _out.Duration(); }
    // The sides count as overlapping, not as a sequence: 0.3 in and 0.5 out give 0.5, not 0.8.
    float Duration() const { return std::max(TotalInDuration(), TotalOutDuration()); }
    bool InHasStarted() const { return _in.hasStarted; }
    bool OutHasStarted() const { return _out.hasStarted; }
    bool HasStarted() const { return InHasStarted() || OutHasStarted(); }
    /// Whether what comes in can be aimed at as it stands.
    bool InAnimationsReveal() const { return std::ranges::all_of(_in.animations, &ILayoutAnimation::Reveals); }

    void StartInAnimations(SceneObject* object) { Start(_in, object); }
    void StartOutAnimations(SceneObject* object) { Start(_out, object); }
    void StartAllAnimations(SceneObject* appearingObject, SceneObject* disappearingObject);
    void Update();
    void RestoreInAnimations() { _in.Restore(); }
    void RestoreOutAnimations() { _out.Restore(); }
    void RestoreAllAnimations();

    Signal<>& InTransitionFinished() { return _in.finished; }
    Signal<>& OutTransitionFinished() { return _out.finished; }
    Signal<>& TransitionFinishedCompletely() { return _finishedCompletely; }

private:
    struct Side {
        std::vector<LayoutAnimationPtr> animations;
        Signal<> finished;
        bool hasStarted = false;

        float Duration() const;
        bool HasEnded() const;
        void Restore();
    };

    LayoutTransitionPtr Fill(Side& side, std::vector<LayoutAnimationPtr> animations);
    void Start(Side& side, SceneObject* object);
    void CheckFinished(Side& side);

    Side _in;
    Side _out;
    Signal<> _finishedCompletely;
};

}
