/*
 * Turns scripted gestures and key strokes into Qt events for one window. Pointer calls other than
 * Wheel meet in SendPointer, which picks mouse or touch, and key calls in SendKey; Send then
 * stamps and delivers. Held buttons and fingers outlast each call, so press, move and release must
 * come in that order, on one device.
 */
#include "devtools/input/InputSender.h"

#include "host/values/Mathf.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace Quorvane::Veltaro {
namespace {

constexpr int DragSteps = 12;
constexpr int MostFingers = 10;

// Keys other than Return and Space carry no text, letters included; Type is the way to enter
// characters.
QString TextOf(Qt::Key key)
{
    return key == Qt::Key_Return ? "\r" : key == Qt::Key_Space ? " " : "";
}

}

InputSender::InputSender(QWindow& window, Device device)
    : _window(window)
    , _device(device)
    , _screen("Scripted touch screen", 1, QInputDevice::DeviceType::TouchScreen, QPointingDevice::PointerType::Finger,
          QInputDevice::Capability::Position, MostFingers, 0)
{
    window.installEventFilter(this);
    QFocusEvent focus(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(&window, &focus);
}

Vector2 InputSender::CenterOf(const SceneObject& object)
{
    return object.LocalToWorld(object.LocalRect().Center());
}

void InputSender::Press(Vector2 point, int finger)
{
    SendPointer(QEventPoint::Pressed, point, finger);
}

void InputSender::Move(Vector2 point, int finger)
{
    SendPointer(QEventPoint::Updated, point, finger);
}

void InputSender::Release(Vector2 point, int finger)
{
    SendPointer(QEventPoint::Released, point, finger);
}

void InputSender::Tap(Vector2 point)
{
    Press(point);
    Release(point);
}

void InputSender::Drag(Vector2 from, Vector2 to, const Action& afterStep, int restingSteps)
{
    Press(from);
    for (int step = 1; step <= DragSteps + restingSteps; ++step) {
        // The cast keeps the division from truncating to 0. From 0 to 120, step 3 moves to 30 and
        // step 12 lands on `to`; resting steps only run `afterStep`.
        if (step <= DragSteps)
            Move(Mathf::Lerp(from, to, static_cast<float>(step) / DragSteps));
        if (afterStep)
            afterStep();
    }
    Release(to);
}

void InputSender::Wheel(Vector2 point, int notches)
{
    const QPointF position = RectTransform::WorldToScene(point);
    Send(QWheelEvent(position, _window.mapToGlobal(position), {}, {0, notches * QWheelEvent::DefaultDeltasPerStep},
        _buttons, {}, Qt::NoScrollPhase, false));
}

void InputSender::KeyDown(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    SendKey(QEvent::KeyPress, key, modifiers, TextOf(key));
}

void InputSender::KeyUp(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    SendKey(QEvent::KeyRelease, key, modifiers, TextOf(key));
}

void InputSender::Key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    KeyDown(key, modifiers);
    KeyUp(key, modifiers);
}

void InputSender::Type(const QString& text)
{
    // Whole code points, so that a character stored as a surrogate pair makes one stroke, not two.
    for (const char32_t character : text.toUcs4()) {
        if (character == '\n') {
            Key(Qt::Key_Return);
            continue;
        }
        // Qt's key code for a Latin letter is its upper-case character: 'a' goes out as Key_A with
        // the text "a".
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            SendKey(type, static_cast<int>(QChar::toUpper(character)), {}, QString::fromUcs4(&character, 1));
    }
}

// sendEvent marks its events as not spontaneous, so the scripted ones pass while the window
// system's are dropped. Leave is named separately because it is no pointer event.
bool InputSender::eventFilter(QObject*, QEvent* event)
{
    const QEvent::Type type = event->type();
    return event->spontaneous() && (event->isPointerEvent() || type == QEvent::Leave || type == QEvent::FocusOut);
}

void InputSender::SendPointer(QEventPoint::State state, Vector2 point, int finger)
{
    const QPointF position = RectTransform::WorldToScene(point);
    _device == Device::Mouse ? SendMouse(state, position) : SendTouch(state, position, finger);
}

void InputSender::SendMouse(QEventPoint::State state, QPointF position)
{
    const bool moves = state == QEventPoint::Updated;
    const bool presses = state == QEventPoint::Pressed;
    // Changed before the event is built, since Qt counts a button among the held ones on its
    // press, but no longer on its release.
    if (!moves)
        _buttons.setFlag(Qt::LeftButton, presses);
    const QEvent::Type change = presses ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease;
    Send(QMouseEvent(moves ? QEvent::MouseMove : change, position, _window.mapToGlobal(position),
        moves ? Qt::NoButton : Qt::LeftButton, _buttons, {}));
}

void InputSender::SendTouch(QEventPoint::State state, QPointF position, int finger)
{
    // Read before the finger is added, as only the first one down makes a TouchBegin.
    const bool begins = _fingers.empty();
    _fingers[finger] = position;
    QList<QEventPoint> points;
    for (const auto& [id, place] : _fingers)
        points.emplace_back(id, id == finger ? state : QEventPoint::Stationary, place, _window.mapToGlobal(place));
    // Erased after the points are listed, so that the event still reports the lifted finger. With
    // 0 and 1 down, releasing 1 sends a TouchUpdate, and releasing 0 then sends the TouchEnd.
    if (state == QEventPoint::Released)
        _fingers.erase(finger);
    const QEvent::Type later = _fingers.empty() ? QEvent::TouchEnd : QEvent::TouchUpdate;
    Send(QTouchEvent(begins ? QEvent::TouchBegin : later, &_screen, {}, points));
}

void InputSender::SendKey(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    Send(QKeyEvent(type, key, modifiers, text));
}

void InputSender::Send(QInputEvent&& event)
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    // With a delay of 200 ms, an event sent at 5000 is stamped 4800.
    event.setTimestamp(static_cast<quint32>((std::chrono::floor<std::chrono::milliseconds>(now) - _delay).count()));
    QCoreApplication::sendEvent(&_window, &event);
}

}
