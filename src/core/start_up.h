// The defaults that every opening of the title screen applies.
#pragma once

#include "core/game.h"

namespace orvane {

// Clears what is left of an abandoned game, and loads the sound settings.
void startgame_settings(Game& game);

}  // namespace orvane
