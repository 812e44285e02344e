#pragma once

#include "host/core/Signal.h"
#include "ui/framework/resolution/IResolutionDependency.h"
#include "ui/kit/input/ISlidePanel.h"

namespace Quorvane::Veltaro {

class BackKeyTarget;

/// Lets its object be dragged up and down between two heights. A swipe sends it all the way. While it is above the
/// lower one, the back key folds it. Folded, it shows the start of what it holds.
class SlideController : public Component, public ISlidePanel, public IResolutionDependency {
    Q_OBJECT
    QML_ELEMENT
    /// These three are for a screen that is 1920 pixels high.
    Q_PROPERTY(float borderTop MEMBER _borderTop)
    Q_PROPERTY(float borderBottom MEMBER _borderBottom)
    Q_PROPERTY(float dragThreshold MEMBER _dragThreshold)
    Q_PROPERTY(float animDuration MEMBER _animDuration)

public:
    Signal<> OnFoldIn;
    Signal<> OnFoldOut;

    void OnBeginDrag(PointerEventData& pointer) override;
    void OnDrag(PointerEventData& pointer) override;
    void OnEndDrag(PointerEventData&) override { _isDragging = false; }
    /// Pulled up, the panel lets its content be scrolled while it has more to show in the way of the drag; at the
    /// content's top a drag down slides the panel again.
    bool LeavesDragTo(const ScrollRect& view, Vector2 drag) const override;
    void OnResolutionChanged() override;

    bool IsFoldedOut() const { return _isFoldedOut; }
    /// Slides all the way up, or down.
    void Fold(bool out);

protected:
    void OnCreate() override;

private:
    float Height() const { return Object()->AnchoredPosition().y; }
    void SetHeight(float height);
    float RestingHeight() const { return _isFoldedOut ? _scaledBorderTop : _scaledBorderBottom; }

    float _borderTop = 550;
    float _borderBottom = -200;
    float _dragThreshold = 50;
    float _animDuration = 0.5f;

    float _scaledThreshold = 0;
    float _scaledBorderTop = 0;
    float _scaledBorderBottom = 0;
    Vector2 _lastPointerPosition;
    RoutineHandle _animation;
    BackKeyTarget* _backKey = nullptr;
    bool _isDragging = false;
    bool _isFoldedOut = false;
};

/// The grip of a slide panel: a tap on it folds the panel out, and in again.
class SlideHandle : public Component, public IPointerClickHandler {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnPointerClick(PointerEventData&) override;
};

}
