// The seven slots, and how gear gets into them.
#pragma once

#include <string_view>

#include "core/game.h"

namespace orvane {

void count_inventory(Game& game);
bool has_free_slot(const GameState& state);

// The found item on display goes into the lowest free slot; with none, the player chooses a slot for it.
void pickup_gear(Game& game);
void replace_gear(Game& game);
void pickup_buy_gear(Game& game, std::string_view item);

}  // namespace orvane
