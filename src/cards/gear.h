// Found weapons and armour, shown above what is equipped in the same role.
#pragma once

#include "core/game.h"

namespace orvane {

// A weapon that fires something brings a few rounds, which the player keeps even if he leaves the weapon.
void set_up_gear(Game& game);

}  // namespace orvane
