// How a fight, or a life, comes to its end.
#pragma once

#include "core/game.h"

namespace orvane {

// After a change of health: starts the wait for the victory spoils or for the death roll, if either is due.
// Input stays closed meanwhile.
void check_death_state(Game& game);
bool outcome_pending(const Game& game);

}  // namespace orvane
