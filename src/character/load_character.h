// CONTINUE.
#pragma once

#include "core/game.h"

namespace orvane {

// Reads the character file, mends whatever in it could not be played, and asks for the screen where it was left.
void load_character_new_system(Game& game);

}  // namespace orvane
