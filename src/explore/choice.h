// Choosing one of a card's two options.
#pragma once

#include "core/game.h"

namespace orvane {

// Records option 1 or 2 for `card_effect`, grants its experience and plays its sound.
void choose_option(Game& game, int option);

// The frames from that choice to its effect.
int choice_delay(const GameState& state);

}  // namespace orvane
