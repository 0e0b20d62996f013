// When the player is in danger, and the sound of it.
#pragma once

#include "core/game.h"

namespace orvane {

// Past half of the maximum.
bool radiation_high(const GameState& state);
bool virus_high(const GameState& state);

// Fades the heartbeat in while health is low or radiation or virus is high, and out otherwise.
void heartbeat(Game& game);

}  // namespace orvane
