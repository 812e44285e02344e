#pragma once

#include "ui/framework/layers/LayoutTransitionManager.h"

namespace Quorvane::SveldLayout {

/// One display layer: it decides when the layouts given to it are shown, and remembers the way back.
class LayoutLayer : public QObject, public Tracked {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString tag READ Tag WRITE SetTag)
    Q_PROPERTY(QueuingBehaviour queuing READ Queuing WRITE SetQueuing)

public:
    enum class QueuingBehaviour { WaitInQueue, ClosePrevious, IgnoreAndAdd };
    Q_ENUM(QueuingBehaviour)

    /// That of the scene object which is the layer's root.
    const QString& Tag() const { return _tag; }
    void SetTag(const QString& tag) { _tag = tag; }
    QueuingBehaviour Queuing() const { return _temporaryQueuing.value_or(_queuing); }
    void SetQueuing(QueuingBehaviour queuing) { _queuing = queuing; }
    /// Holds until the next layout is created or a queued one closes.
    void SetTemporaryQueuing(std::optional<QueuingBehaviour> queuing) { _temporaryQueuing = queuing; }
    void SetNavigateBackTransition(LayoutTransitionPtr transition) { _backTransition = std::move(transition); }

    LayoutDataPtr CurrentlyDisplayedLayout() const { return _layoutQueue.empty() ? nullptr : _layoutQueue.front(); }
    /// Null before the layer is first used.
    SceneObject* MainParent() const { return _subLayers.DisplayLayer ? _subLayers.DisplayLayer : _root; }
    bool CanNavigateBack() const { return _navigationHistory.size() > 1; }
    bool IsInputBlocked() const { return _subLayers.InputBlocker && _subLayers.InputBlocker->IsActiveInHierarchy(); }

    /// Both raise when the scene has no root for this layer.
    void Create(const LayoutDataPtr& layout, LayoutTransitionPtr transition = {});
    void Create(const LayoutDataPtr& layout, bool addToNavigationHistory, LayoutTransitionPtr transition = {});
    /// False when the queue is empty.
    bool CloseLatestLayout(LayoutTransitionPtr transition = {});

    /// The layout that comes back. Null, with an error line, when there is none.
    LayoutDataPtr NavigateBack(LayoutTransitionPtr transition = {});
    void ClearNavigationHistory(bool keepCurrent);
    LayoutDataPtr PopNavigationHistory();

private:
    void EnsureParent();
    bool FindParent();
    void Enqueue(LayoutDataPtr layout);
    void Replace(LayoutDataPtr layout, bool addToNavigationHistory, LayoutTransitionPtr transition);
    void OnLayoutClosed(LayoutData& layout);
    void ShowHead();
    LayoutDataPtr Dequeue();

    QString _tag;
    QueuingBehaviour _queuing = QueuingBehaviour::WaitInQueue;
    std::optional<QueuingBehaviour> _temporaryQueuing;
    std::deque<LayoutDataPtr> _layoutQueue;
    std::vector<LayoutDataPtr> _navigationHistory;
    Ref<SceneObject> _root;
    SubLayers _subLayers;
    std::unique_ptr<LayoutTransitionManager> _transitions;
    LayoutTransitionPtr _backTransition;
};

using QueuingBehaviour = LayoutLayer::QueuingBehaviour;

}
