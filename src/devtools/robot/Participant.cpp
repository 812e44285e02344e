/*
 * Plays the app round by round until a condition holds. Each round settles the robot, tests the
 * condition, gives up if the app has quit or patience has run out, and otherwise hands the top
 * screen to a player that knows it. Finished or timed-out steps and new screens restart the
 * patience, so a run without progress ends.
 */
#include "devtools/robot/Participant.h"

#include "app/events/ExerciseEvents.h"
#include "foundation/events/EventManager.h"
#include "ui/kit/base/Globals.h"

namespace Quorvane::Veltaro {
namespace {

/// Ends a player's wait for something that can no longer come.
struct Interrupted { };

// Another screen on top interrupts only from the system popup layer; an ordinary one leaves the
// player waiting.
bool IsGoneOrBehindPopup(const OpenScreen& screen)
{
    const auto top = OpenScreen::Top();
    return !screen.IsOpen()
        || (top && top->root != screen.root && top->layer == Globals::Tags::LayoutParent.SystemPopup.Id);
}

}

Participant::Participant(Robot& robot, Credentials credentials, unsigned seed)
    : _robot(robot)
    , _credentials(std::move(credentials))
    , _dice(seed)
{
    // The trials of an exercise all look alike.
    for (const ExerciseEvents event : {ExerciseEvents::StepCompleted, ExerciseEvents::StepTimedOut})
        GetEventManager<ExerciseEvents>().AddListener(
            event, this, [this] { _isOutOfPatience = _robot.StartPatience(); });
}

void Participant::PlayUntil(const QString& what, const Robot::Condition& condition)
{
    _isOutOfPatience = _robot.StartPatience();
    for (_robot.Settle(); !condition(); _robot.Settle()) {
        if (_robot.HasQuit())
            Robot::GiveUp("The app has quit before " + what);
        if (_isOutOfPatience())
            Robot::GiveUp("Got no nearer to " + what);
        if (const auto top = OpenScreen::Top())
            Play(*top);
        _robot.Frame();
    }
}

void Participant::PlayUntil(const Target& target)
{
    PlayUntil(target.ToString(), [&target] { return Robot::Sees(target); });
}

void Participant::PlayToTheEnd()
{
    // Cleared first, or an end reached in an earlier call would finish this one at once.
    _isFinished = false;
    PlayUntil("the end of the study", [this] { return _isFinished; });
}

bool Participant::Knows(const OpenScreen& screen) const
{
    return std::ranges::any_of(_players, [&screen](const auto& each) { return each->Knows(screen); });
}

void Participant::Play(const OpenScreen& screen)
{
    // A signature counts once: A, B, A restarts the patience twice, so going back and forth
    // between known screens still runs out.
    if (const QString signature = screen.Signature(); !_seen.contains(signature)) {
        _seen += signature;
        _isOutOfPatience = _robot.StartPatience();
    }
    const auto player = std::ranges::find_if(_players, [&screen](const auto& each) { return each->Knows(screen); });
    if (player == _players.end())
        return;

    // Owns the connection below, which must not outlast this call because its lambda holds
    // `screen` by reference.
    const Tracked move;
    _robot.StillWaiting().Connect(&move, [&screen] {
        // The exception unwinds the player from inside its wait, so its moves can end halfway.
        if (IsGoneOrBehindPopup(screen))
            throw Interrupted();
    });
    try {
        (*player)->Play(*this, screen);
    } catch (const Interrupted&) {
        // The next round deals with whatever has come.
    }
}

}
