#pragma once

#include "ui/framework/animations/LayoutTransition.h"
#include "ui/framework/layers/SubLayers.h"
#include "ui/framework/templates/LayoutData.h"

#include <deque>

namespace Quorvane::SveldLayout {

struct TransitionInfo {
    LayoutTransitionPtr Transition;
    LayoutDataPtr LayoutToOpen;
    LayoutDataPtr LayoutToClose;
    bool IsNavigateBackTransition = false;

    bool operator==(const TransitionInfo& other) const
    {
        return Transition == other.Transition && LayoutToOpen == other.LayoutToOpen
            && LayoutToClose == other.LayoutToClose;
    }
};

/// Runs the transitions of one layer, one after the other. Meanwhile the layer's blocker keeps presses off what leaves,
/// and what comes in takes them once its animations let it be seen where it ends up.
class LayoutTransitionManager : public Tracked {
public:
    /// Raises unless all three sub-layers exist. They belong to the layer, which outlives this.
    explicit LayoutTransitionManager(const SubLayers& transitionLayers);
    ~LayoutTransitionManager();

    const TransitionInfo* Current() const { return _queue.empty() ? nullptr : &_queue.front(); }

    /// Either layout may be null.
    void StartTransition(LayoutTransitionPtr transition, LayoutDataPtr layoutToOpen, LayoutDataPtr layoutToClose,
        bool isNavigateBackTransition = false);

private:
    Routine Run();
    void Begin(const TransitionInfo& info);
    void OnInFinished(const TransitionInfo& info);
    /// Opens the gate of what comes in once its animations reveal it, and tells whether they have.
    static bool Reveal(const TransitionInfo& info);
    void OnOutFinished(const TransitionInfo& info);
    void End(LayoutTransition& transition);
    void BlockInput(bool block);

    const SubLayers& _transitionLayers;
    std::deque<TransitionInfo> _queue;
    RoutineHandle _routine;
};

}
