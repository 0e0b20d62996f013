// A new character.
#pragma once

#include "core/game.h"

namespace orvane {

// Draws a class, gear and supplies, and asks for the first creation screen.
void new_game(Game& game);

// Moves a point between two attributes. The giver keeps at least one.
void move_attribute_point(Game& game, int& from, int& to);

// The name is typed a letter at a time, and kept for the next character.
void type_letter(Game& game, char capital);
void delete_letter(Game& game);
std::string typed_name(const GameState& state);

void new_character_credit_penalty(Game& game);
// Settles the name and asks for the first screen of play.
void confirm_name(Game& game);

}  // namespace orvane
