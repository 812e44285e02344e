#pragma once

#include "host/input/PointerInput.h"

#include <QWindow>

namespace Quorvane {

/// Takes a window's pointer events away from Qt Quick and gives them to the event system. Keys are noted and pass
/// on to the item that has the focus.
class WindowInput : public QObject {
public:
    /// For the life of the window.
    static void Install(QWindow& window);

    /// The moment that an event's stamp stands for. Stamps are the low 32 bits of the monotonic clock in
    /// milliseconds; one that cannot be that, as from a remote display, gives `now`.
    static Clock::SystemInstant MomentOf(quint64 timestamp, Clock::SystemInstant now);

private:
    using QObject::QObject;

    bool eventFilter(QObject* window, QEvent* event) override;
    void OnMouse(const QMouseEvent& event, PointerInput::Kind kind);
    void OnTouch(const QTouchEvent& event);

    std::optional<int> _finger;
};

}
