// The odds of a fight: hitting, throwing, running away and being run from.
#pragma once

#include "core/game.h"

namespace orvane {

// Both roll anew: for a new opponent, and as the fight goes on.
void player_runaway_chance(Game& game);
void grenade_hit_chance(Game& game);

// What the opponent's roll of 1 to 100 must beat for it to flee now. 100 or more means that it stays.
int enemy_runaway_chance(Game& game);

// What an attack with a weapon of this power rolls against. Misses lift it beyond the 90 at which the display stops.
double hit_chance(const GameState& state, const Arm& arm, int power);
int shown_hit_chance(const GameState& state, const Arm& arm, int power);

}  // namespace orvane
