#pragma once

#include "host/controls/ScrollRect.h"

namespace Quorvane::Veltaro {

/// Slides a title bar in and out, by its pivot, as a page is scrolled.
class SmartOverlayHeader : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float pivotOutside MEMBER _pivotOutside)
    Q_PROPERTY(float pivotInside MEMBER _pivotInside)
    /// Pivot units a second.
    Q_PROPERTY(float speed MEMBER _speed)
    Q_PROPERTY(Quorvane::ScrollRect* scrollRect READ GetScrollRect WRITE SetScrollRect)
    Q_PROPERTY(float viewportScrollStart READ ViewportScrollStart WRITE SetViewportScrollStart)
    Q_PROPERTY(float viewportScrollEnd READ ViewportScrollEnd WRITE SetViewportScrollEnd)

public:
    ScrollRect* GetScrollRect() const { return _scrollRect; }
    void SetScrollRect(ScrollRect* scrollRect) { _scrollRect = scrollRect; }
    /// In viewport heights scrolled. Between the two the bar stays where it is.
    float ViewportScrollStart() const { return _viewportScrollStart; }
    void SetViewportScrollStart(float start) { _viewportScrollStart = start; }
    float ViewportScrollEnd() const { return _viewportScrollEnd; }
    void SetViewportScrollEnd(float end) { _viewportScrollEnd = end; }

    /// The callback runs each time the pivot rises to that value, or falls to it.
    void RegisterAppearingEvent(float pivot, Action callback) { _appearing.push_back({pivot, std::move(callback)}); }
    void RegisterDisappearingEvent(float pivot, Action callback)
    {
        _disappearing.push_back({pivot, std::move(callback)});
    }

protected:
    void OnUpdate() override;

private:
    struct MovementEvent {
        float pivot;
        Action callback;
    };

    void MoveTowards(float target);

    Ref<ScrollRect> _scrollRect;
    std::vector<MovementEvent> _appearing;
    std::vector<MovementEvent> _disappearing;
    float _pivotOutside = 0;
    float _pivotInside = 1;
    float _speed = 5;
    float _viewportScrollStart = 0;
    float _viewportScrollEnd = 0;
};

}
