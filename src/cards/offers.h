// What the wandering person on display offers, demands or points to.
#pragma once

#include "core/game.h"

namespace orvane {

// The trader's barter. False when the player holds nothing that this trader would take; the trader's own side of the
// offer is filled even then, for a mugging.
bool npc_pick_trade_item(Game& game);

// How many units a batch of the player's buys, rounded up without tolerance.
int barter_amount(double player_unit_price, int player_amount, double trader_unit_price);

// The bandit's toll: any part of one good. The player must hold something.
void npc_pick_tool(Game& game);

// The guide's target.
void npc_pick_location(Game& game);

}  // namespace orvane
