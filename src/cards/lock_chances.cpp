#include "cards/lock_chances.h"

#include <algorithm>

namespace orvane {
namespace {

constexpr struct {
  std::string_view id;
  int bonus;
} break_open_tools[] = {{"Spade", 5}, {"Axe", 10}, {"Crowbar", 10}, {"Pickaxe", 15}, {"Sledgehammer", 20}};

}  // namespace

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

int break_open_bonus(const GameState& state) {
  int best = 0;
  for (const BackpackSlot& slot : state.player_inventory_slot) {
    if (const auto* tool = find_row(break_open_tools, slot.name)) best = std::max(best, tool->bonus);
  }
  return best;
}

void lockpick_consume(Game& game) {
  if (!game.random.one_in(3)) --game.state.tools;
}

}  // namespace orvane
