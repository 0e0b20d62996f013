// What the home on display says about a mission. Both are empty where there is nothing to say.
#pragma once

#include <string>

#include "core/game_state.h"

namespace orvane {

std::string offer_text(const GameState& state);
std::string payment_text(const GameState& state);

}  // namespace orvane
