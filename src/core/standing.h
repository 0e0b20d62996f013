// What the character's numbers amount to: rank, promotion, fatal states, and the vault.
#pragma once

#include <string>

#include "core/game_state.h"

namespace orvane {

// "+" for level 0, Roman numerals up to 100, "+" and a numeral up to 199, then "ACE".
std::string rank_numeral(int level);

bool promotion_due(const GameState& state);
// How full an experience bar is. It counts one point extra, which leaves a sliver to be seen at no experience.
double promotion_progress(const GameState& state);

// Full health, and no radiation or virus.
void restore_vitals(GameState& state);

// Health is gone, or radiation or virus has reached its maximum.
bool fatal_state(const GameState& state);

// How far radiation or virus has come, in whole percent of its maximum.
int percent_of(int value, int maximum);

// What is left of the vault once a new character has paid the fee of a dollar.
double vault_after_fee(const GameState& state);

}  // namespace orvane
