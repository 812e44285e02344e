#pragma once

#include "host/scene/SceneObject.h"

#include <QPointingDevice>
#include <QWindow>

#include <chrono>

namespace Quorvane::Veltaro {

/// Plays a person at a window, through Qt's own events, stamped as the system would. Points are world points.
///
/// While it exists the window counts as focused, and the display's real pointer and focus do not reach it. So it
/// needs no window manager, and several windows can share a display.
class InputSender : public QObject {
public:
    enum class Device { Mouse, Touch };

    explicit InputSender(QWindow& window, Device device = Device::Touch);

    void SetDevice(Device device) { _device = device; }
    /// The events reach the window that long after their stamp, as from a system that is busy.
    void SetDelay(std::chrono::milliseconds delay) { _delay = delay; }
    static Vector2 CenterOf(const SceneObject& object);

    /// Only touch has further fingers.
    void Press(Vector2 point, int finger = 0);
    void Move(Vector2 point, int finger = 0);
    void Release(Vector2 point, int finger = 0);
    void Tap(Vector2 point);
    /// In a straight line. `afterStep` can let time pass; the finger rests for `restingSteps` before it lifts.
    void Drag(Vector2 from, Vector2 to, const Action& afterStep = {}, int restingSteps = 0);
    /// Positive notches scroll up.
    void Wheel(Vector2 point, int notches);

    void KeyDown(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void KeyUp(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// One key stroke a character.
    void Type(const QString& text);

private:
    bool eventFilter(QObject* window, QEvent* event) override;
    void SendPointer(QEventPoint::State state, Vector2 point, int finger);
    void SendMouse(QEventPoint::State state, QPointF position);
    void SendTouch(QEventPoint::State state, QPointF position, int finger);
    void SendKey(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString& text);
    void Send(QInputEvent&& event);

    QWindow& _window;
    Device _device;
    const QPointingDevice _screen;
    Qt::MouseButtons _buttons;
    std::map<int, QPointF> _fingers;
    std::chrono::milliseconds _delay{0};
};

}
