// The thirty-two classes.
#pragma once

#include "core/game.h"

namespace orvane {

inline constexpr int class_count = 32;

// Makes the character one of this class, from its attributes up: vitals, skills, honour and the first card.
// Classes count from 1, and one step past either end comes round.
void character_pick(Game& game, int player_class);

int player_class(const GameState& state);
std::string_view player_background_bonus(const GameState& state);

// The class's frame in the portrait sheets.
int character_picture(const GameState& state);

}  // namespace orvane
