#pragma once

#include "devtools/robot/players/Player.h"

namespace Quorvane::Veltaro {

/// Gives a question of any kind an answer by chance, and skips one to which it finds none.
class QuestionPlayer : public Player {
public:
    bool Knows(const OpenScreen& screen) const override;
    void Play(Participant& participant, const OpenScreen& screen) override;
};

}
