// What a won fight leaves on the ground.
#pragma once

#include "core/game.h"

namespace orvane {

// Turns the defeated opponent's card into its aftermath, hands out what it yields, and asks for the explore screen.
void draw_corps_dead(Game& game);

}  // namespace orvane
