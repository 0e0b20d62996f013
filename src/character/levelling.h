// Promotions and their perks.
#pragma once

#include "core/game.h"

namespace orvane {

// Announces a promotion that has just come due, once. Returns whether it did, so that a screen can show the badge.
bool leveling_check(Game& game);

void randomize_perk(Game& game);

}  // namespace orvane
