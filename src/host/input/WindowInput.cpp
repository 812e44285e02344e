/*
 * Turns a window's mouse, wheel and touch events into PointerInput for the EventSystem, and
 * reports its keys to Keyboard. eventFilter sorts the events by type, and InputOf gives those with
 * a position their world position and time. _finger holds the id of the one touch point that is
 * followed; while it is set, mouse events are dropped.
 */
#include "host/input/WindowInput.h"

#include "host/input/EventSystem.h"
#include "host/input/Keyboard.h"

#include <QMouseEvent>

namespace Quorvane {
namespace {

using Kind = PointerInput::Kind;

constexpr std::chrono::seconds LongestDelay(10);

PointerInput InputOf(Kind kind, const QInputEvent& event, QPointF position)
{
    return {kind, RectTransform::SceneToWorld(position),
        Clock::At(WindowInput::MomentOf(event.timestamp(), std::chrono::steady_clock::now()))};
}

std::optional<PointerButton> ButtonOf(const QMouseEvent& event)
{
    // A move has no button of its own and counts as left. Buttons beyond these three give nothing,
    // and OnMouse then drops the event.
    switch (event.button()) {
    case Qt::NoButton:
    case Qt::LeftButton:
        return PointerButton::Left;
    case Qt::RightButton:
        return PointerButton::Right;
    case Qt::MiddleButton:
        return PointerButton::Middle;
    default:
        return {};
    }
}

void OnWheel(const QWheelEvent& event)
{
    PointerInput input = InputOf(Kind::Wheel, event, event.position());
    // A step is 120 units, so a delta of 60 scrolls by 0.5.
    input.scrollDelta = QPointF(event.angleDelta()) / int(QWheelEvent::DefaultDeltasPerStep);
    EventSystem::Deliver(input);
}

/// True when the key must go no further: unhandled, the back key makes a phone close the app.
bool OnKey(const QKeyEvent& event)
{
    // A held key is reported once, not at each repeat.
    if (!event.isAutoRepeat())
        Keyboard::Report(static_cast<Qt::Key>(event.key()), event.type() == QEvent::KeyPress);
    return event.key() == Qt::Key_Back;
}

}

void WindowInput::Install(QWindow& window)
{
    // The window owns the filter as its parent, and OnTouch relies on that parent being a window.
    window.installEventFilter(new WindowInput(&window));
}

Clock::SystemInstant WindowInput::MomentOf(quint64 timestamp, Clock::SystemInstant now)
{
    const auto whole = std::chrono::floor<std::chrono::milliseconds>(now);
    // Cutting the difference to 32 bits keeps it right after the stamp has wrapped: at 2^32 + 500
    // ms, a stamp of 490 gives an age of 10 ms. A stamp 5 ms ahead wraps to an age of some 49
    // days, and so falls back to the present moment.
    const std::chrono::milliseconds age(static_cast<quint32>(whole.time_since_epoch().count() - timestamp));
    return timestamp != 0 && age <= LongestDelay ? whole - age : now;
}

bool WindowInput::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        OnMouse(static_cast<QMouseEvent&>(*event), Kind::Move);
        break;
    case QEvent::MouseButtonPress:
        OnMouse(static_cast<QMouseEvent&>(*event), Kind::Press);
        break;
    case QEvent::MouseButtonRelease:
        OnMouse(static_cast<QMouseEvent&>(*event), Kind::Release);
        break;
    case QEvent::MouseButtonDblClick:
        // It only repeats the press before it.
        break;
    case QEvent::Wheel:
        OnWheel(static_cast<QWheelEvent&>(*event));
        break;
    case QEvent::TouchBegin:
        _finger.reset();
        [[fallthrough]];
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        OnTouch(static_cast<QTouchEvent&>(*event));
        break;
    case QEvent::TouchCancel:
        _finger.reset();
        EventSystem::Deliver({Kind::Cancel});
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return OnKey(static_cast<QKeyEvent&>(*event));
    case QEvent::Leave:
        EventSystem::Deliver({Kind::Leave});
        return false;
    case QEvent::FocusOut:
        // The releases of keys still held may go to another window.
        Keyboard::ReleaseAll();
        return false;
    default:
        return false;
    }
    event->accept();
    return true;
}

void WindowInput::OnMouse(const QMouseEvent& event, Kind kind)
{
    const std::optional<PointerButton> button = ButtonOf(event);
    // Mouse events made from a touch would repeat what OnTouch delivers.
    if (!button || _finger || event.deviceType() == QInputDevice::DeviceType::TouchScreen)
        return;
    PointerInput input = InputOf(kind, event, event.position());
    input.button = *button;
    EventSystem::Deliver(input);
}

void WindowInput::OnTouch(const QTouchEvent& event)
{
    if (event.deviceType() == QInputDevice::DeviceType::TouchPad)
        return;
    for (const QEventPoint& point : event.points()) {
        Kind kind = Kind::Move;
        // The first finger pressed is followed until its release, and others are skipped
        // meanwhile. With none followed, a point that is not newly pressed is skipped too.
        if (!_finger && point.state() == QEventPoint::Pressed) {
            _finger = point.id();
            kind = Kind::Press;
        } else if (_finger != point.id()) {
            continue;
        } else if (point.state() == QEventPoint::Released) {
            _finger.reset();
            kind = Kind::Release;
        }
        PointerInput input =
            InputOf(kind, event, static_cast<QWindow*>(parent())->mapFromGlobal(point.globalPosition()));
        input.isTouch = true;
        EventSystem::Deliver(input);
    }
}

}
