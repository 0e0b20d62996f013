// When the player is in danger, and the sound of it.
#pragma once

#include "core/game.h"

namespace orvane {

// Under a third of the maximum: the bars flash a little before the heart is heard.
bool health_low(const GameState& state);
// Past half of the maximum.
bool radiation_high(const GameState& state);
bool virus_high(const GameState& state);

// Fades the heartbeat in while health is low or radiation or virus is high, and out otherwise.
void heartbeat(Game& game);

}  // namespace orvane
