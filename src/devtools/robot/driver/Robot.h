#pragma once

#include "devtools/input/InputSender.h"
#include "devtools/robot/driver/Inspector.h"
#include "devtools/robot/driver/Pacer.h"
#include "devtools/robot/driver/Target.h"
#include "host/core/Exception.h"
#include "host/core/Signal.h"

namespace Quorvane::Veltaro {

/// What the robot waited for did not come. The message names it, and the screens that were open.
VELTARO_EXCEPTION(RobotStuck, Exception);

struct RobotOptions {
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    /// See Pacer.
    std::optional<double> speed;
    /// A wait that passes either limit is stuck.
    double realSecondsLimit = 120;
    std::optional<double> appSecondsLimit;
    /// See Inspector.
    std::optional<QString> picturePrefix;
    Inspector::Reporter reportFault = [](const QString&) {};
};

/// A participant's eyes and fingers. It sees only what is on the screen, and acts only through pointer and key events.
///
/// It also ticks the app's frames: time passes while it waits or acts, and at no other moment. Every action ends with
/// a frame. Make it after the window and before the app starts.
class Robot : public Tracked {
public:
    using Condition = std::function<bool()>;

    Robot(QQuickWindow& window, const RobotOptions& options);

    void Frame();
    /// Of the app's clock.
    void LetTimePass(double seconds);
    /// These raise RobotStuck, as does everything else that waits.
    void WaitUntil(const QString& what, const Condition& condition);
    /// Until no screen is moving.
    void Settle();
    /// Until it is shown and no screen is moving.
    SceneObject& WaitFor(const Target& target);
    void WaitUntilGone(const Target& target);

    static constexpr Vector2 Middle{0.5f, 0.5f};
    /// From press to press, in the app's time.
    static constexpr double DoubleTapSeconds = 0.08;

    static bool Sees(const Target& target) { return target.Find() != nullptr; }
    /// Whether the app has asked to be closed.
    bool HasQuit() const { return _hasQuit; }

    /// Scrolls to the target if need be, waits until it takes input, and taps it at a share of its width and height,
    /// from its lower left corner. Of several that fit, the first that takes input is meant.
    void Tap(const Target& target, Vector2 share = Middle);
    /// The same without waiting: false when nothing that fits takes input now. Further taps come at the same point
    /// whatever they meet there, each `DoubleTapSeconds` after the one before, as an unsteady finger gives them.
    bool TryTap(const Target& target, Vector2 share = Middle, int taps = 1);
    /// Whatever lies at that world point.
    void TapPoint(Vector2 point, int taps = 1);
    /// Scrolls it as near to the middle of its view as it goes.
    SceneObject& ScrollTo(const Target& target);
    /// Through world points, a frame for each. The finger rests before it lifts, so that nothing glides on.
    void Stroke(const std::vector<Vector2>& points);
    void Drag(Vector2 from, Vector2 to);
    void Drag(const Target& from, const Target& to);
    /// Taps the field, and types the text in the place of what it holds.
    void Fill(const Target& field, const QString& text);
    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void PressBack();

    InputSender& Input() { return _input; }
    Pacer& Pace() { return _pacer; }
    Inspector& Eyes() { return _inspector; }

    [[noreturn]] static void GiveUp(const QString& why);
    /// Raised before each frame of a wait. A handler ends the wait by raising an error.
    Signal<>& StillWaiting() { return _stillWaiting; }
    /// A condition that turns true when a wait that begins now has passed a limit.
    Condition StartPatience() const;

private:
    /// A person aims only at what has reached the screen.
    void AwaitSight();
    bool ScrollOnce(const SceneObject& object, Vector2 share);

    RobotOptions _options;
    Pacer _pacer;
    InputSender _input;
    Inspector _inspector;
    Signal<> _stillWaiting;
    long _frames = 0;
    bool _hasQuit = false;
};

}
