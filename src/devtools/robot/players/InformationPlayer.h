#pragma once

#include "devtools/robot/players/Player.h"

namespace Quorvane::Veltaro {

/// Continues past information pages, results and the offer to repeat the vision test. It sits out a short pause.
class InformationPlayer : public Player {
public:
    bool Knows(const OpenScreen& screen) const override;
    void Play(Participant& participant, const OpenScreen& screen) override;
};

}
