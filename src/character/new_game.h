// A new character.
#pragma once

#include "core/game.h"

namespace orvane {

// Draws a class, gear and supplies, and asks for the first creation screen.
void new_game(Game& game);

}  // namespace orvane
