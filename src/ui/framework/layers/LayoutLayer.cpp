/*
 * Shows layouts under a tagged scene object, either one after another, each replacing the last, or
 * added beside the others. The front of the queue is the displayed layout, and the rest wait
 * behind it. Create picks the behaviour; for waiting layouts the close event leads to
 * OnLayoutClosed, which removes the front and shows the next. A separate history serves
 * NavigateBack. The parent and its sub-layers are looked up on first need, and transitions are
 * possible only if the sub-layers for them were found.
 */
#include "ui/framework/layers/LayoutLayer.h"

#include "host/core/Exception.h"
#include "host/core/HostLog.h"
#include "host/scene/Scene.h"
#include "ui/framework/layers/LayoutManager.h"

namespace Quorvane::SveldLayout {

void LayoutLayer::Create(const LayoutDataPtr& layout, LayoutTransitionPtr transition)
{
    // The history is kept by default only if the layer's own setting is ClosePrevious; a temporary
    // setting does not count here.
    Create(layout, _queuing == QueuingBehaviour::ClosePrevious, std::move(transition));
}

void LayoutLayer::Create(const LayoutDataPtr& layout, bool addToNavigationHistory, LayoutTransitionPtr transition)
{
    if (addToNavigationHistory && _queuing != QueuingBehaviour::ClosePrevious)
        HostLog::Warning("Navigation History only supported for 'Close Previous' queuing setting");
    if (std::ranges::count(_layoutQueue, layout) > 0) {
        // A front layout that is not in the scene is taken out and created anew; in the other
        // cases the request is dropped.
        if (layout->IsInScene() || layout != _layoutQueue.front()) {
            HostLog::Info("Layout already added to queue.");
            return;
        }
        Dequeue();
    }

    EnsureParent();
    if (transition && !_transitions) {
        HostLog::Error("Cannot start transition because there seem to be no transition-sub-layers.");
        transition = nullptr;
    }

    // Cleared first, so that it does not apply to a layout that one of this layout's handlers creates.
    const QueuingBehaviour queuing = Queuing();
    _temporaryQueuing.reset();
    // Disconnected first, so that a layout created repeatedly is not connected twice.
    layout->CloseEventHandler().Disconnect(this);
    if (_queuing == QueuingBehaviour::WaitInQueue || queuing == QueuingBehaviour::WaitInQueue)
        layout->CloseEventHandler().Connect(this, std::bind_front(&LayoutLayer::OnLayoutClosed, this));

    switch (queuing) {
    case QueuingBehaviour::WaitInQueue:
        if (transition)
            HostLog::Error("transitions not (yet) possible for 'Wait In Queue' queuing.");
        Enqueue(layout->Retain());
        break;
    case QueuingBehaviour::ClosePrevious:
        Replace(layout->Retain(), addToNavigationHistory, std::move(transition));
        break;
    case QueuingBehaviour::IgnoreAndAdd:
        if (transition)
            HostLog::Error("transitions not possible for 'Ignore And Add' queuing.");
        // Enters neither the queue nor the history, so CloseLatestLayout and NavigateBack do not
        // reach it through them.
        LayoutManager::Factory().InstantiateLayout(layout, MainParent());
        break;
    }
}

bool LayoutLayer::CloseLatestLayout(LayoutTransitionPtr transition)
{
    const LayoutDataPtr head = CurrentlyDisplayedLayout();
    if (!head)
        return false;
    if (transition && _transitions)
        _transitions->StartTransition(std::move(transition), nullptr, head);
    else
        head->Close();
    return true;
}

LayoutDataPtr LayoutLayer::NavigateBack(LayoutTransitionPtr transition)
{
    // Also sets up the transitions, which are consulted further down.
    EnsureParent();
    if (!CanNavigateBack()) {
        HostLog::Error("Could not navigate back: there is no previous layout.");
        return nullptr;
    }

    const LayoutDataPtr leaving = CurrentlyDisplayedLayout();
    // With history A, B and B displayed, B is dropped and A is the target. If a layout outside the
    // history is displayed, B itself is the target.
    if (leaving == _navigationHistory.back())
        PopNavigationHistory();
    const LayoutDataPtr target = _navigationHistory.back();
    target->ResetClosed();
    // Emptied before the leaving layout closes, so that OnLayoutClosed finds no match and shows
    // nothing in between.
    _layoutQueue.clear();

    if (!transition)
        transition = _backTransition;
    if (transition && _transitions) {
        _layoutQueue.push_back(target);
        _transitions->StartTransition(std::move(transition), target, leaving, true);
        return target;
    }
    if (leaving) {
        leaving->Close();
        leaving->PrepareForReInstantiation();
    }
    // The target is still the last entry of the history, so adding it again would duplicate it.
    Create(target, false);
    return target;
}

void LayoutLayer::ClearNavigationHistory(bool keepCurrent)
{
    LayoutDataPtr top = PopNavigationHistory();
    _navigationHistory.clear();
    // The last entry survives only if it is the displayed layout; otherwise the history ends up
    // empty.
    if (keepCurrent && top && top == CurrentlyDisplayedLayout())
        _navigationHistory.push_back(std::move(top));
}

LayoutDataPtr LayoutLayer::PopNavigationHistory()
{
    if (_navigationHistory.empty())
        return nullptr;
    LayoutDataPtr top = std::move(_navigationHistory.back());
    _navigationHistory.pop_back();
    return top;
}

void LayoutLayer::EnsureParent()
{
    if (!FindParent())
        throw Exception(Format("No parent with tag '{0}' found. Cannot instantiate layout.", _tag));
}

bool LayoutLayer::FindParent()
{
    if (_root)
        return true;
    const std::vector<SceneObject*> roots = Scene::FindWithTag(_tag);
    if (roots.empty())
        return false;
    if (roots.size() > 1) {
        HostLog::Warning(Format(
            "{0} objects where found with tag '{1}'. First found is used as parent for layout.", roots.size(), _tag));
    }

    _root = roots.front();
    const SubLayerTags& tags = LayoutManager::Instance().GetSubLayerTags();
    for (SceneObject* child : _root->Children()) {
        // An untagged child would otherwise match a sub-layer whose configured tag is empty.
        if (child->Tag().isEmpty())
            continue;
        if (child->Tag() == tags.DisplayLayerTag) {
            _subLayers.DisplayLayer = child;
        } else if (child->Tag() == tags.TransitionInLayerTag) {
            _subLayers.TransitionInLayer = child;
        } else if (child->Tag() == tags.TransitionOutLayerTag) {
            _subLayers.TransitionOutLayer = child;
        } else if (child->Tag() == tags.BlockInputLayerTag) {
            _subLayers.InputBlocker = child;
            child->SetActive(false);
        }
    }
    if (!_transitions && _subLayers.AllowTransitions())
        _transitions = std::make_unique<LayoutTransitionManager>(_subLayers);
    return true;
}

void LayoutLayer::Enqueue(LayoutDataPtr layout)
{
    _layoutQueue.push_back(std::move(layout));
    // Any later layout waits until OnLayoutClosed brings it to the front.
    if (_layoutQueue.size() == 1)
        ShowHead();
}

void LayoutLayer::Replace(LayoutDataPtr layout, bool addToNavigationHistory, LayoutTransitionPtr transition)
{
    LayoutDataPtr leaving;
    while (!_layoutQueue.empty()) {
        // Taken out before it is closed, so that OnLayoutClosed does not mistake it for the
        // displayed one and show the next.
        leaving = Dequeue();
        // With a transition the last layout stays open for it: of A, B and C, A and B are closed
        // here and C is handed over as the leaving one.
        if (!transition || !_layoutQueue.empty())
            leaving->Close();
    }
    _layoutQueue.push_back(layout);
    if (addToNavigationHistory)
        _navigationHistory.push_back(layout);

    if (transition)
        _transitions->StartTransition(std::move(transition), layout, leaving);
    else
        LayoutManager::Factory().InstantiateLayout(layout, MainParent());
}

void LayoutLayer::OnLayoutClosed(LayoutData& layout)
{
    _temporaryQueuing.reset();
    // A layout that closes while it waits stays in the queue until ShowHead discards it.
    if (CurrentlyDisplayedLayout().get() != &layout)
        return;
    Dequeue();
    layout.CloseEventHandler().Disconnect(this);
    ShowHead();
}

void LayoutLayer::ShowHead()
{
    // One that was closed while it waited raises no further event, and would hold up the queue for good.
    while (!_layoutQueue.empty() && _layoutQueue.front()->IsClosed())
        Dequeue();
    const LayoutDataPtr head = CurrentlyDisplayedLayout();
    if (!head)
        return;
    // Without an active root the scene is going away, and the waiting layouts go with it.
    SceneObject* parent = FindParent() && _root->IsActiveInHierarchy() ? MainParent() : nullptr;
    // A layout that could not be made is closed, so that its close event can move the queue on.
    if (!LayoutManager::Factory().InstantiateLayout(head, parent))
        head->Close();
}

LayoutDataPtr LayoutLayer::Dequeue()
{
    // The queue must not be empty here; the callers make sure of that.
    LayoutDataPtr head = std::move(_layoutQueue.front());
    _layoutQueue.pop_front();
    return head;
}

}
