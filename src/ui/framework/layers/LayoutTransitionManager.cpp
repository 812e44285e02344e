/*
 * Plays queued transitions through a single routine. StartTransition appends an entry, and Run
 * takes the front one through Begin, a frame-by-frame update and End before removing it. The
 * running entry stays at the front meanwhile, which is what Current reports and what the finish
 * handlers refer to. Begin holds the gate of the incoming layout, and Reveal or the end of Run's
 * loop renews it.
 */
#include "ui/framework/layers/LayoutTransitionManager.h"

#include "host/core/Exception.h"
#include "host/core/HostLog.h"
#include "host/input/PresentationGate.h"
#include "ui/framework/layers/LayoutManager.h"

namespace Quorvane::SveldLayout {
namespace {

class CoroutineStarter : public Component { };

// Creates the host at first use and keeps it across scene loads, so a routine doesn't end with the
// scene it began in. The host is made again if its reference has turned null.
Component& RoutineHost()
{
    static Ref<Component> host;
    if (!host) {
        SceneObject* object = SceneObject::Create("LayoutTransitionCoroutineStarter");
        object->SetSurvivesSceneLoads(true);
        host = object->AddComponent<CoroutineStarter>();
    }
    return *host;
}

void MoveTo(SceneObject* subLayer, const LayoutDataPtr& layout, bool keepWorldPlacement)
{
    if (subLayer && layout && layout->IsInScene() && layout->Object())
        layout->Object()->SetParent(subLayer, keepWorldPlacement);
}

PresentationGate* GateOf(const LayoutDataPtr& layout)
{
    return layout && layout->IsInScene() && layout->Object() ? layout->Object()->GetComponent<PresentationGate>()
                                                             : nullptr;
}

}

LayoutTransitionManager::LayoutTransitionManager(const SubLayers& transitionLayers)
    : _transitionLayers(transitionLayers)
{
    if (!transitionLayers.AllowTransitions())
        throw Exception("Not all transition layers are present!");
}

LayoutTransitionManager::~LayoutTransitionManager()
{
    // The routine runs on a shared host that outlives this object, so it must stop before the
    // queue it reads is destroyed.
    _routine.Stop();
}

void LayoutTransitionManager::StartTransition(LayoutTransitionPtr transition, LayoutDataPtr layoutToOpen,
    LayoutDataPtr layoutToClose, bool isNavigateBackTransition)
{
    if (!_transitionLayers.AllowTransitions()) {
        HostLog::Error(
            "Cannot start a transition at the given layer because there are no sub layers for transitions present.");
        return;
    }
    TransitionInfo info{
        std::move(transition), std::move(layoutToOpen), std::move(layoutToClose), isNavigateBackTransition};
    // Only the running entry is compared, not those waiting. The comparison leaves out
    // IsNavigateBackTransition, so requests that differ in that flag alone count as equal.
    if (Current() && *Current() == info)
        return;
    _queue.push_back(std::move(info));
    // A size of 1 means the queue was empty and no routine is at work. With 2 or more, the running
    // loop reaches the new entry by itself.
    if (_queue.size() == 1)
        _routine = RoutineHost().StartRoutine(Run());
}

Routine LayoutTransitionManager::Run()
{
    while (!_queue.empty()) {
        // The reference outlasts the waits below, because push_back on a deque leaves references
        // to existing elements valid.
        const TransitionInfo& info = _queue.front();
        Begin(info);
        bool revealed = false;
        for (info.Transition->Update(); info.Transition->HasStarted(); info.Transition->Update()) {
            // Once revealed is true, Reveal is no longer called, so the gate is renewed once and
            // not on each frame.
            revealed = revealed || Reveal(info);
            co_await NextFrame();
        }
        // A transition can end before Reveal succeeds, or never start and skip the loop; the gate
        // held in Begin is then renewed here.
        if (PresentationGate* gate = revealed ? nullptr : GateOf(info.LayoutToOpen))
            gate->Renew();
        // End comes before pop_front because the connected handlers hold a reference to the front
        // entry.
        End(*info.Transition);
        _queue.pop_front();
    }
}

void LayoutTransitionManager::Begin(const TransitionInfo& info)
{
    // An error in one of a screen's handlers must not leave the layer blocked for good.
    LayoutTransition& transition = *info.Transition;
    transition.InTransitionFinished().Connect(this, [this, &info] { OnInFinished(info); });
    transition.OutTransitionFinished().Connect(this, [this, &info] { Guarded([&] { OnOutFinished(info); }); });

    Guarded(
        [&] { LayoutManager::Factory().InstantiateLayout(info.LayoutToOpen, _transitionLayers.TransitionInLayer); });
    if (info.LayoutToClose)
        Guarded([&info] { info.LayoutToClose->BeginFadeOut(); });
    MoveTo(_transitionLayers.TransitionOutLayer, info.LayoutToClose, false);
    // Until its animations show it where it will stand, nobody can have aimed at what comes in.
    if (PresentationGate* gate = GateOf(info.LayoutToOpen))
        gate->Hold();
    BlockInput(true);
    // The entry may have waited since StartTransition checked the layers, and a layer's reference
    // can have turned null by then.
    if (_transitionLayers.AllowTransitions())
        transition.StartAllAnimations(_transitionLayers.TransitionInLayer, _transitionLayers.TransitionOutLayer);
}

void LayoutTransitionManager::OnInFinished(const TransitionInfo& info)
{
    // Keeps the world placement, so the layout stays where its animation left it while its parent
    // changes.
    MoveTo(_transitionLayers.DisplayLayer, info.LayoutToOpen, true);
}

bool LayoutTransitionManager::Reveal(const TransitionInfo& info)
{
    // What moves in takes a press once it stands where it is aimed at; what fades in, once it reads as the page in
    // front. From the frame that shows it so, its gate alone decides, however late the transition's end comes.
    if (!info.Transition->InAnimationsReveal())
        return false;
    if (PresentationGate* gate = GateOf(info.LayoutToOpen))
        gate->Renew();
    return true;
}

void LayoutTransitionManager::OnOutFinished(const TransitionInfo& info)
{
    const LayoutDataPtr& layout = info.LayoutToClose;
    if (!layout)
        return;
    // The app may have navigated back to it while it was on its way out.
    const bool comesBack = !layout->IsClosed() && std::ranges::count(_queue, layout, &TransitionInfo::LayoutToOpen) > 0;
    layout->Close();
    // For example, while A leaves in a transition from A to B, a waiting transition from B to A
    // has A as its LayoutToOpen. The count is then 1, and A is prepared to be instantiated again.
    if (info.IsNavigateBackTransition || comesBack)
        layout->PrepareForReInstantiation();
}

void LayoutTransitionManager::End(LayoutTransition& transition)
{
    transition.InTransitionFinished().Disconnect(this);
    transition.OutTransitionFinished().Disconnect(this);
    BlockInput(false);
}

void LayoutTransitionManager::BlockInput(bool block)
{
    // The blocker is optional, since AllowTransitions doesn't ask for it.
    if (_transitionLayers.InputBlocker)
        _transitionLayers.InputBlocker->SetActive(block);
}

}
