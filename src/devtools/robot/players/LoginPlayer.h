#pragma once

#include "devtools/robot/players/Player.h"

namespace Quorvane::Veltaro {

struct Credentials;

/// Finds the way from the first page through language, login and terms. A login name with an "@" is a citizen
/// scientist's.
class LoginPlayer : public Player {
public:
    bool Knows(const OpenScreen& screen) const override;
    void Play(Participant& participant, const OpenScreen& screen) override;

    /// The moves that journeys also make on their own. The first two begin on the first page.
    static void OpenLoginPage(Robot& robot, bool isCitizenScience);
    /// Ends with the tap that creates the account.
    static void Register(Robot& robot, const Credentials& account);
    static void LogIn(Robot& robot, const Credentials& account);
    static void TickAllTerms(Robot& robot);
    /// Types a two-factor code and sends it.
    static void EnterCode(Robot& robot, const QString& code);
};

}
