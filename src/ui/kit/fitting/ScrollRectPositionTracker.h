#pragma once

#include "host/controls/ScrollRect.h"

namespace Quorvane::Veltaro {

/// On a scroll view's content: when that changes its size, the view keeps its distance from one of the ends.
class ScrollRectPositionTracker : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(HorizontalAlignment horizontalAlignment MEMBER _horizontalAlignment)
    Q_PROPERTY(VerticalAlignment verticalAlignment MEMBER _verticalAlignment)
    Q_PROPERTY(Quorvane::ScrollRect* scroll MEMBER _scroll)
    /// Until the next frame.
    Q_PROPERTY(bool delayPositioning MEMBER _delayPositioning)

public:
    /// -1 holds the end whose normalized position is 1, and 1 the other.
    enum class HorizontalAlignment { No = 0, Left = -1, Right = 1 };
    Q_ENUM(HorizontalAlignment)
    enum class VerticalAlignment { No = 0, Top = -1, Bottom = 1 };
    Q_ENUM(VerticalAlignment)

    Vector2 Alignment() const;

protected:
    void OnCreate() override { Record(); }
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnRectChanged() override;

private:
    void Record();
    void UpdatePosition();

    ScrollRect* _scroll = nullptr;
    Vector2 _previousSize;
    Vector2 _previousViewportSize;
    Vector2 _previousNormalizedPosition;
    HorizontalAlignment _horizontalAlignment = HorizontalAlignment::No;
    VerticalAlignment _verticalAlignment = VerticalAlignment::No;
    bool _delayPositioning = false;
    bool _isDirty = false;
};

}
