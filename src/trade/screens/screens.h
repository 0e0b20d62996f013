// What the player presses on the merchant screen to trade and to gamble.
#pragma once

#include "merchant/screens/visit.h"

namespace orvane {

// The sixteen row buttons, and the condition bars and role markers of the sell list.
void add_trade_rows(Game& game, Visit& visit);

// The cards, the bet buttons and the dealer, at a merchant who keeps a gamble.
void add_gamble_table(Game& game, Visit& visit);

}  // namespace orvane
