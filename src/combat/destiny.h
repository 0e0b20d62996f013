// The death roll, and waking up after it.
#pragma once

#include "core/game.h"

namespace orvane {

void death_destiny_calculation(Game& game);

// Both replace the card's greeting when the player has just been rescued, and otherwise do nothing.
void rescued_by_settlement(Game& game);
void rescued_by_stranger(Game& game);

}  // namespace orvane
