// What the equipped gear amounts to.
#pragma once

#include "core/game.h"

namespace orvane {

// Derives the armed weapons and the worn armour from the equipped names, the skills and the current card.
void equipment_stats(Game& game);

}  // namespace orvane
