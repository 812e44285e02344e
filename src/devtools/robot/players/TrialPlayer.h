#pragma once

#include "devtools/robot/players/Player.h"

namespace Quorvane::Veltaro {

/// Answers the trials that ask about a picture, after a moment's thought. It has good eyes and no memory: it passes
/// the vision test, and guesses at everything else.
class TrialPlayer : public Player {
public:
    bool Knows(const OpenScreen& screen) const override;
    void Play(Participant& participant, const OpenScreen& screen) override;

    /// The buttons that a trial can be answered with now. None while it only presents, or shows its feedback.
    static std::vector<SceneObject*> AnswersOnOffer();
};

}
