// The chances that are rolled when an opponent is set up.
#pragma once

#include "core/game.h"

namespace orvane {

void player_runaway_chance(Game& game);
void grenade_hit_chance(Game& game);

}  // namespace orvane
