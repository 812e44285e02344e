/*
 * Turns wishes such as "tap this" into pointer and key events, and ticks the app's frames until
 * they can be carried out. Almost everything rests on WaitUntil, which tests a condition, ticks a
 * frame and gives up when its patience ends. Frame is the usual way for time to pass, and lets the
 * inspector look at regular intervals. Taps and strokes first wait until the last frame is on the
 * screen, then let the inspector look, since the action may take the screen away.
 */
#include "devtools/robot/driver/Robot.h"

#include "devtools/robot/driver/Reach.h"
#include "host/app/Application.h"
#include "host/app/Presentation.h"
#include "host/frames/FrameLoop.h"
#include "host/input/Keyboard.h"
#include "host/values/Format.h"
#include "host/values/Mathf.h"

#include <QDeadlineTimer>

namespace Quorvane::Veltaro {
namespace {

// A quarter of a second of the app's time, at 32 frames a second.
constexpr int FramesBetweenLooks = 8;
constexpr int DragSteps = 6;
constexpr int RestingFrames = 5;
/// More than the longest page needs.
constexpr int MostSwipes = 100;

}

Robot::Robot(QQuickWindow& window, const RobotOptions& options)
    : _options(options)
    , _pacer(options.clock, options.speed)
    , _input(window)
    , _inspector(window, options.picturePrefix, options.reportFault)
{
    // Quitting is just noted here. Whoever drives the robot has to ask HasQuit.
    Application::Quitting().Connect(this, [this] { _hasQuit = true; });
}

void Robot::Frame()
{
    _pacer.Frame();
    if (++_frames % FramesBetweenLooks == 0)
        _inspector.Look();
}

void Robot::LetTimePass(double seconds)
{
    // Rounds up to whole frames: 0.1 seconds take four frames, which is 0.125. Zero takes none.
    for (double passed = 0; passed < seconds; passed += Pacer::FrameSeconds)
        Frame();
}

void Robot::WaitUntil(const QString& what, const Condition& condition)
{
    // The condition is tested first, so one that already holds costs no frame.
    for (const Condition isOutOfPatience = StartPatience(); !condition(); Frame()) {
        // Comes before the test of patience, so a handler can raise its more telling error first.
        _stillWaiting();
        if (isOutOfPatience())
            GiveUp("Waited in vain for " + what);
    }
}

void Robot::Settle()
{
    WaitUntil("the end of a transition", [] { return !OpenScreen::IsAnyMoving(); });
    _inspector.Look();
}

SceneObject& Robot::WaitFor(const Target& target)
{
    WaitUntil(target.ToString(), [&target] { return !OpenScreen::IsAnyMoving() && Sees(target); });
    FrameLoop::LayoutRequested()();
    _inspector.Look();
    // The app may remove the object in a later frame, so use the reference before ticking another.
    return *target.Find();
}

void Robot::WaitUntilGone(const Target& target)
{
    // Does not wait for transitions to end, unlike WaitFor.
    WaitUntil("the end of " + target.ToString(), [&target] { return !Sees(target); });
}

void Robot::Tap(const Target& target, Vector2 share)
{
    WaitUntil("a chance to tap " + target.ToString(), [&] { return TryTap(target, share); });
}

bool Robot::TryTap(const Target& target, Vector2 share, int taps)
{
    for (int swipes = 0; swipes < MostSwipes && !OpenScreen::IsAnyMoving(); ++swipes) {
        FrameLoop::LayoutRequested()();
        // Searched anew in each round, because the swipe before it ticked frames in which the app
        // may have replaced its objects.
        const std::vector<SceneObject*> objects = target.FindAll();
        for (const SceneObject* object : objects) {
            if (const Vector2 point = Reach::PointOf(*object, share); Reach::Operates(*object, point)) {
                TapPoint(point, taps);
                return true;
            }
        }
        // Headings come before the buttons that repeat their words.
        if (objects.empty() || !ScrollOnce(*objects.back(), share))
            break;
    }
    return false;
}

void Robot::AwaitSight()
{
    WaitUntil("the screen to be shown", [] { return !Presentation::IsAwaited(); });
}

void Robot::TapPoint(Vector2 point, int taps)
{
    AwaitSight();
    _inspector.Look();
    _input.Tap(point);
    Frame();
    for (int tap = 1; tap < taps; ++tap) {
        // Whole frames while they fit, so that the app shows what the tap before brought about.
        double wait = DoubleTapSeconds - Pacer::FrameSeconds;
        // The frame after the last tap has used 0.03125 of the 0.08 seconds, which leaves 0.04875.
        // One more whole frame fits, and the step of 0.0175 below makes up the rest.
        for (; wait > Pacer::FrameSeconds; wait -= Pacer::FrameSeconds)
            Frame();
        // Goes to the pacer directly, so this short step does not count towards the inspector's
        // next look.
        _pacer.Frame(wait);
        _input.Tap(point);
        Frame();
    }
}

SceneObject& Robot::ScrollTo(const Target& target)
{
    // Ends when no swipe brings the target nearer. The limit keeps a page that grows as it scrolls
    // from holding the robot for good.
    for (int swipes = 0; swipes < MostSwipes && ScrollOnce(WaitFor(target), Middle); ++swipes) { }
    return WaitFor(target);
}

void Robot::Stroke(const std::vector<Vector2>& points)
{
    AwaitSight();
    _inspector.Look();
    // There must be at least one point: an empty list raises an error here, before the finger is
    // down.
    _input.Press(points.at(0));
    for (const Vector2 point : points) {
        _input.Move(point);
        Frame();
    }
    LetTimePass(RestingFrames * Pacer::FrameSeconds);
    _input.Release(points.back());
    Frame();
}

void Robot::Drag(Vector2 from, Vector2 to)
{
    std::vector<Vector2> points;
    // Six steps make seven points, both ends included: from 100 to 400 they lie 50 apart.
    for (int step = 0; step <= DragSteps; ++step)
        points.push_back(Mathf::Lerp(from, to, static_cast<float>(step) / DragSteps));
    Stroke(points);
}

void Robot::Drag(const Target& from, const Target& to)
{
    // The end is measured first, so that the start is as fresh as possible when the finger goes
    // down. Neither target is scrolled to, so both have to be in sight.
    const Vector2 end = Reach::PointOf(WaitFor(to));
    Drag(Reach::PointOf(WaitFor(from)), end);
}

void Robot::Fill(const Target& field, const QString& text)
{
    Tap(field);
    // Selects what the field holds, so that the next key clears it. With an empty text the field
    // stays empty.
    _input.Key(Qt::Key_A, Qt::ControlModifier);
    _input.Key(Qt::Key_Backspace);
    _input.Type(text);
    Frame();
}

void Robot::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // Layers take no input during a transition, so a key pressed then could be lost.
    Settle();
    _input.Key(key, modifiers);
    Frame();
}

void Robot::PressBack()
{
    PressKey(Keyboard::BackKey);
}

void Robot::GiveUp(const QString& why)
{
    QStringList screens;
    for (const OpenScreen& screen : OpenScreen::All())
        screens += screen.ToString();
    throw RobotStuck(Format("{0}. Open, from the front: {1}", why, screens.isEmpty() ? "nothing" : screens.join("; ")));
}

Robot::Condition Robot::StartPatience() const
{
    const QDeadlineTimer real(Clock::FromSeconds(_options.realSecondsLimit));
    // Without a limit this is the last instant there is, which the clock does not pass. The app's
    // clock may also stand still during outstanding work, and then the real limit is the one that
    // ends the wait.
    const auto app =
        _options.appSecondsLimit ? Clock::Now() + Clock::FromSeconds(*_options.appSecondsLimit) : Clock::Instant::max();
    return [real, app] { return real.hasExpired() || Clock::Now() > app; };
}

bool Robot::ScrollOnce(const SceneObject& object, Vector2 share)
{
    const auto swipe = Reach::SwipeTowards(object, Reach::PointOf(object, share));
    if (swipe)
        Drag(swipe->from, swipe->to);
    // True means that a drag was made, not that the object has arrived.
    return swipe.has_value();
}

}
