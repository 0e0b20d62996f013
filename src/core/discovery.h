// Which regions have been seen, by any character.
#pragma once

#include <string_view>

#include "core/game_state.h"

namespace orvane {

// A name without a flag ("Bunker", "Gate") is never discovered, and discovering it does nothing.
bool discovered(const GameState& state, std::string_view region);
void discover(GameState& state, std::string_view region, bool known = true);

}  // namespace orvane
