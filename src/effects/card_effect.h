// The choose half of every card.
#pragma once

#include "core/game.h"

namespace orvane {

// Applies the option recorded in `player_option1` or `player_option2`, then saves the character.
void card_effect(Game& game);

}  // namespace orvane
