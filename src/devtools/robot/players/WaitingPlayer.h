#pragma once

#include "devtools/robot/players/Player.h"
#include "ui/kit/base/Globals.h"

namespace Quorvane::Veltaro {

/// Sits out the waiting indicator and the loading screen.
class WaitingPlayer : public Player {
public:
    bool Knows(const OpenScreen& screen) const override
    {
        return screen.layer == Globals::Tags::LayoutParent.Loading.Id;
    }
    void Play(Participant&, const OpenScreen&) override { }
};

}
