// Promotions and their perks.
#pragma once

#include "core/game.h"

namespace orvane {

inline constexpr int perk_count = 19;

// The experience that takes a character from this level to the next.
int promotion_threshold(int level);

// Announces a promotion that has just come due, once. Returns whether it did, so that a screen can show the badge.
bool leveling_check(Game& game);

// Draws two different perks for the next promotion. Their lines keep the numbers of this moment.
void randomize_perk(Game& game);

// Raises the level, applies the perk, and goes back to the game.
void promote(Game& game, int perk_number);

}  // namespace orvane
