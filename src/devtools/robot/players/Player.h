#pragma once

#include "devtools/robot/driver/Robot.h"

namespace Quorvane::Veltaro {

class Participant;

/// Knows how a participant deals with one kind of screen. It lives for one run of the app, so it can remember.
class Player {
public:
    virtual ~Player() = default;

    virtual bool Knows(const OpenScreen& screen) const = 0;
    /// Called again and again, a frame apart, while the screen is on top and at rest: so make one move, or none.
    /// A wait in here is abandoned when the screen closes or a system popup covers it.
    virtual void Play(Participant& participant, const OpenScreen& screen) = 0;
};

/// One of each. The first that knows a screen gets it.
std::vector<std::unique_ptr<Player>> MakePlayers();

}
