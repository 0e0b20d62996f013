/*
 * Repairs gear with tools and treats the character with medicine, both by random rolls. The
 * functions that act don't check whether they may: `can_repair` and `needs_medicine` are to be
 * asked first, and the latter says nothing of the doses in stock.
 */
#include "items/care.h"

#include <algorithm>

#include "cards/card.h"
#include "cards/locks.h"
#include "core/tuning.h"
#include "items/backpack.h"
#include "items/equipping.h"

namespace orvane {
namespace {

// This failure in a row repairs all the same.
constexpr int lucky_failure = 3;

void repair_consume(Game& game) {
  // Four times in five the attempt costs a tool, whether it succeeded or not.
  if (!game.random.one_in(5)) --game.state.tools;
}

void attempt_repair(Game& game, int& condition) {
  GameState& state = game.state;
  const int difficulty = game.random.roll(1, max_repair_difficuly);
  const int effort = game.random.roll(1, 100 + state.player_repair);
  // A tie fails. The counter goes up only on a failed roll, because `||` stops at a success: it
  // stands at 1 and 2 after two failures, and the third repairs and sets it back to 0.
  if (difficulty < effort || ++state.fail_repair_counter >= lucky_failure) {
    state.fail_repair_counter = 0;
    condition = std::min(condition + game.random.roll(1, 2), max_item_condition);
  }
  repair_consume(game);
  // Its lockpick option shows the count of tools, and goes with the last of them.
  if (is_lock_card(state.card)) card(game);
}

}  // namespace

bool can_repair(const GameState& state, int condition) {
  return !fight_running(state) && state.tools >= 1 && condition < max_item_condition;
}

void repair_slot(Game& game, int slot) {
  int& condition = game.state.player_inventory_slot[slot].condition;
  attempt_repair(game, condition);
  for (const EquipmentKind role : equipment_roles) {
    EquipmentRecord& record = equipment_record(game.state, role);
    if (record.slot == slot) record.condition = condition;
  }
}

void repair_equipped(Game& game, EquipmentKind role) {
  EquipmentRecord& record = equipment_record(game.state, role);
  attempt_repair(game, record.condition);
  auto& slots = game.state.player_inventory_slot;
  if (slots.has(record.slot)) slots[record.slot].condition = record.condition;
}

bool needs_medicine(const GameState& state, const Medicine& medicine) {
  // The maximum is that of health whatever `vital` names, so another vital to restore would need
  // its own.
  return medicine.restores ? state.*medicine.vital < state.player_max_health : state.*medicine.vital > 0;
}

void take_medicine(Game& game, const Medicine& medicine) {
  GameState& state = game.state;
  const int amount = game.random.roll(medicine.effect.low, medicine.effect.high + state.player_medecin_treatment);
  int& vital = state.*medicine.vital;
  // Health 95 of 100 with a roll of 12 ends at 100; radiation 5 with a roll of 9 ends at 0.
  vital = medicine.restores ? std::min(vital + amount, state.player_max_health) : std::max(vital - amount, 0);
  --(state.*medicine.doses);
}

}  // namespace orvane
