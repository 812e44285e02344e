/*
 * Builds the list of players in order of precedence and hands its ownership to the caller. Since
 * the first player that knows a screen gets it, the order decides wherever two of them would
 * accept the same one.
 */
#include "devtools/robot/players/DigitSymbolPlayer.h"
#include "devtools/robot/players/HomePlayer.h"
#include "devtools/robot/players/InformationPlayer.h"
#include "devtools/robot/players/LoginPlayer.h"
#include "devtools/robot/players/Player.h"
#include "devtools/robot/players/PopupPlayer.h"
#include "devtools/robot/players/QuestionPlayer.h"
#include "devtools/robot/players/TrialPlayer.h"
#include "devtools/robot/players/WaitingPlayer.h"

namespace Quorvane::Veltaro {

std::vector<std::unique_ptr<Player>> MakePlayers()
{
    std::vector<std::unique_ptr<Player>> players;
    // First, so that no other player can act on a screen that this one claims. A new player
    // belongs above PopupPlayer.
    players.push_back(std::make_unique<WaitingPlayer>());
    players.push_back(std::make_unique<LoginPlayer>());
    players.push_back(std::make_unique<TrialPlayer>());
    players.push_back(std::make_unique<InformationPlayer>());
    players.push_back(std::make_unique<QuestionPlayer>());
    players.push_back(std::make_unique<HomePlayer>());
    players.push_back(std::make_unique<DigitSymbolPlayer>());

    // Last, since it takes every popup that no other player knows.
    players.push_back(std::make_unique<PopupPlayer>());
    return players;
}

}
