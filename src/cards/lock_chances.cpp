/*
 * Bounds the chances and counts that lock cards show, finds the best break-open tool and charges
 * tools for lockpick attempts.
 */
#include "cards/lock_chances.h"

#include <algorithm>

#include "items/catalogue.h"

namespace orvane {

int clamp_chance(int chance) {
  return chance < 0 ? 5 : std::min(chance, 85);
}

void lockpick_logic(GameState& state) {
  state.tools = std::max(state.tools, 0);
  state.lockpick_level = clamp_chance(state.lockpick_level);
}

void hack_logic(GameState& state) {
  state.cell = std::max(state.cell, 0);
  state.lockpick_level = clamp_chance(state.lockpick_level);
}

// Bonuses do not add up: tools of 10 and 15 give 15. Names that `find_weapon` does not know are
// skipped.
int break_open_bonus(const GameState& state) {
  int best = 0;
  for (const BackpackSlot& slot : state.player_inventory_slot) {
    if (const Weapon* tool = find_weapon(slot.name)) best = std::max(best, tool->break_open);
  }
  return best;
}

void lockpick_consume(Game& game) {
  if (!game.random.one_in(3)) --game.state.tools;
}

}  // namespace orvane
