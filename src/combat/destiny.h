// The death roll, and waking up after it.
#pragma once

#include "core/game.h"

namespace orvane {

// The set-up of the card "Death". `old_card` is the card on which the player fell.
void death_destiny_calculation(Game& game);

// Its two ends. A survivor can still die, of a faction that refuses to help.
void player_survived(Game& game);
void players_dead(Game& game);

// Both replace the card's greeting when the player has just been rescued, and otherwise do nothing.
void rescued_by_settlement(Game& game);
void rescued_by_stranger(Game& game);

}  // namespace orvane
