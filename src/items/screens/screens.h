// The character sheet and the backpack, and what the items put on other screens.
#pragma once

#include "core/game.h"

namespace orvane {

void open_inventory(Game& game);
void open_equipment_inventory(Game& game);

// The way to the sheet, over the status strip, with the armour's condition.
// It also announces promotions and keeps the heartbeat going.
void add_inventory_button(Game& game);
// The same as a portrait, for the merchant and destination screens.
void add_bunker_profile(Game& game, Vec at);
// The condition bars of a found item and of the one it is compared with.
void add_comparison_bars(Game& game);

}  // namespace orvane
