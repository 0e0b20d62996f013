// Leaving a card, and the sound of it.
#pragma once

#include "core/game.h"

namespace orvane {

// A run from a bandit who bars the way; otherwise one step of travel.
void travel_the_wasteland_action(Game& game);

void walk_outdoor(Game& game);
void run(Game& game);

}  // namespace orvane
