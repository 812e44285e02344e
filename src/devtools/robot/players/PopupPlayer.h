#pragma once

#include "devtools/robot/players/Player.h"

namespace Quorvane::Veltaro {

/// Takes the way out of a popup that leads on. A popup without buttons is waited out.
class PopupPlayer : public Player {
public:
    bool Knows(const OpenScreen& screen) const override;
    void Play(Participant& participant, const OpenScreen& screen) override;

private:
    int _refusedLogins = 0;
};

}
