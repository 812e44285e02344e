#pragma once

#include "devtools/robot/players/Player.h"

namespace Quorvane::Veltaro {

/// Starts or resumes each assignment, and passes the pages after it and after the study. It joins no further study.
class HomePlayer : public Player {
public:
    bool Knows(const OpenScreen& screen) const override;
    void Play(Participant& participant, const OpenScreen& screen) override;
};

}
