// The two lines that flash after a trade.
#pragma once

#include "merchant/screens/visit.h"

namespace orvane {

// The currency line: red if the balance has fallen since it was noted, blue if it has risen.
void add_buy_notification(Game& game, const Visit& visit);

// The backpack's count: red, and with the sound of the bag, if it is full.
void add_inventnory_full_notification(Game& game);

}  // namespace orvane
