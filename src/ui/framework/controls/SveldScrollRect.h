/*
 * Adds a start position to the scroll view and applies it in OnStart or on request. Each axis goes
 * through its scrollbar if it has one, and otherwise directly to the content if that axis scrolls.
 */
#pragma once

#include "host/controls/ScrollRect.h"
#include "ui/framework/Namespace.h"

namespace Quorvane::SveldUi {

/// A scroll view that starts at an authored position.
class SveldScrollRect : public ScrollRect {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float horizontalStartPosition READ HorizontalStartPosition WRITE SetHorizontalStartPosition)
    Q_PROPERTY(float verticalStartPosition READ VerticalStartPosition WRITE SetVerticalStartPosition)

public:
    float HorizontalStartPosition() const { return _startPosition.x; }
    // Stores the value without moving the content; the next ResetToStartPosition applies it.
    void SetHorizontalStartPosition(float position) { _startPosition.x = position; }
    float VerticalStartPosition() const { return _startPosition.y; }
    void SetVerticalStartPosition(float position) { _startPosition.y = position; }
    Q_INVOKABLE void ResetToStartPosition();

    Vector2 DragStartPosition() const { return _contentStartPosition; }
    void SetDragStartPosition(Vector2 position) { _contentStartPosition = position; }
    Rect ContentBounds() const { return _contentBounds; }
    void SetContentBounds(Rect bounds) { _contentBounds = bounds; }

protected:
    void OnStart() override { ResetToStartPosition(); }

private:
    void ResetAxis(int axis, Scrollbar* bar, bool scrolls);

    // Indexed by axis in ResetAxis: x is the horizontal position and y the vertical one.
    Vector2 _startPosition{0, 1};
};

}
