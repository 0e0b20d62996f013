/*
 * Works out ranks, promotion, vital signs and the vault from the numbers it is given; only
 * restore_vitals changes the state.
 */
#include "core/standing.h"

#include "engine/numbers.h"

namespace orvane {
namespace {

std::string roman(int number) {
  constexpr struct {
    int value;
    const char* letters;
  } digits[] = {{100, "C"}, {90, "XC"}, {50, "L"}, {40, "XL"}, {10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"}};
  std::string text;
  // Largest value first, with the subtractive pairs in the table: 94 gives XC, then IV.
  for (const auto& digit : digits) {
    for (; number >= digit.value; number -= digit.value) text += digit.letters;
  }
  return text;
}

}  // namespace

std::string rank_numeral(int level) {
  if (level >= 200) return "ACE";
  // Level 100 is still a plain C, and 150 becomes +L.
  if (level > 100) return "+" + roman(level - 100);
  return level > 0 ? roman(level) : "+";
}

bool promotion_due(const GameState& state) {
  return at_least(state.player_exp, state.player_exp_next_level);
}

double promotion_progress(const GameState& state) {
  // A requirement of 0 or more keeps the divisor at 1 or above.
  return state.player_exp_next_level >= 0 ? (state.player_exp + 1) / (state.player_exp_next_level + 1) : 0;
}

void restore_vitals(GameState& state) {
  state.player_health = state.player_max_health;
  state.player_radiation = 0;
  state.player_sickness = 0;
}

bool fatal_state(const GameState& state) {
  // Health counts as gone below 1, not only at 0.
  return state.player_health < 1 || state.player_radiation >= state.player_max_radiation ||
         state.player_sickness >= state.player_max_sickness;
}

int percent_of(int value, int maximum) {
  return maximum > 0 ? floor_int(100.0 / maximum * value) : 0;
}

double vault_after_fee(const GameState& state) {
  // A vault of 3 or less is left whole, while 5 becomes 4.
  return above(state.bunker_credit, 3) ? state.bunker_credit - 1 : state.bunker_credit;
}

}  // namespace orvane
