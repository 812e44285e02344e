#pragma once

#include "devtools/robot/players/Player.h"

#include <QRandomGenerator>

namespace Quorvane::Veltaro {

struct Credentials {
    QString login;
    QString password;
};

/// Uses the app on its own: it hands whichever screen is on top to the player that knows it.
class Participant : public Tracked {
public:
    Participant(Robot& robot, Credentials credentials, unsigned seed);

    /// The condition is tested between moves. Raises RobotStuck when, within the robot's limits, neither a screen
    /// comes that is new nor a step is completed.
    void PlayUntil(const QString& what, const Robot::Condition& condition);
    /// Stops as soon as the target is shown, without touching its screen.
    void PlayUntil(const Target& target);
    void PlayToTheEnd();
    /// Whether one of its players deals with the screen.
    bool Knows(const OpenScreen& screen) const;

    /// For the players.
    Robot& Hands() { return _robot; }
    const Credentials& Account() const { return _credentials; }
    /// The source of every choice, so that a seed repeats a run.
    QRandomGenerator& Dice() { return _dice; }
    /// 2 answers each trial with a double tap.
    int TapsPerAnswer() const { return _tapsPerAnswer; }
    void SetTapsPerAnswer(int taps) { _tapsPerAnswer = taps; }
    /// Says that the account has no assignment left, and that no answer waits to be sent.
    void Finish() { _isFinished = true; }

private:
    void Play(const OpenScreen& screen);

    Robot& _robot;
    Credentials _credentials;
    QRandomGenerator _dice;
    std::vector<std::unique_ptr<Player>> _players = MakePlayers();
    QSet<QString> _seen;
    Robot::Condition _isOutOfPatience;
    bool _isFinished = false;
    int _tapsPerAnswer = 1;
};

}
