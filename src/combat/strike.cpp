/*
 * Rolls the opponent's strike and deals it to the player and the armour. monster rolls the raw
 * harm, value_summary takes off what the armour absorbs, and roll_strike stores the result in the
 * game state. The routines for a miss, a failed run, a risky reload and a shock then deal from
 * that stored strike, so several of them can use the same numbers until roll_strike runs again.
 * What happened is noted in unseen_blows for the screen.
 */
#include "combat/strike.h"

#include <algorithm>

#include "cards/monsters.h"
#include "combat/opponents.h"
#include "core/tuning.h"
#include "engine/numbers.h"
#include "items/backpack.h"
#include "items/equipment_stats.h"

namespace orvane {
namespace {

constexpr Range glancing_blow{1, 3};
constexpr Range shock_armor_reply{1, 5};

bool armored(const GameState& state) {
  return role_filled(state, EquipmentKind::armour);
}

bool wears_shock_armor(const GameState& state) {
  return worn_armor(state).electric > 0;
}

// A tie blocks. With defence 3 the guard is 1 to 3 against 1 to 7, which blocks 2 times in 7; with
// defence 7 it is 4 in 7.
bool blocks(Game& game) {
  const int guard = game.random.roll(1, worn_armor(game.state).defence);
  return guard >= game.random.roll(1, 7);
}

// A continued game has not rolled one yet.
const Damage& last_strike(Game& game) {
  if (!game.state.monster_summary_damage) roll_strike(game);
  return *game.state.monster_summary_damage;
}

// Electric harm is left out here; only shock deals it.
void wound(Game& game) {
  GameState& state = game.state;
  const Damage& strike = last_strike(game);
  state.player_health -= strike.normal + strike.fire;
  state.player_radiation += strike.radiation;
  state.player_sickness += strike.sickness;
  state.unseen_blows.wounded = true;
}

// Goes by the kind of opponent and not by the fire damage, so flames show even when the armour
// took all of it.
void show_fire(GameState& state) {
  const Opponent* opponent = find_opponent(state.card);
  if (opponent != nullptr && opponent->breathes_fire()) state.unseen_blows.burned = true;
}

void wear_armor(GameState& state, int amount) {
  // Copied first, because a break clears the record that holds the name.
  const std::string name = state.player_armor.name;
  if (wear_out(state, EquipmentKind::armour, amount)) state.unseen_blows.armor_broken = name;
}

// Armour may block a strike, and may suffer from it either way. Returns whether the strike landed.
bool strike_at_guard(Game& game) {
  const bool guarded = armored(game.state);
  // Without armour there is no blocking roll, and the strike lands.
  const bool lands = !guarded || !blocks(game);
  if (lands) wound(game);
  if (guarded && game.random.one_in(break_chance + 1)) wear_armor(game.state, game.random.roll(1, 2));
  return lands;
}

void shock(Game& game) {
  game.state.player_health -= last_strike(game).electric;
  ++game.state.unseen_blows.shocks;
}

}  // namespace

Damage monster(Game& game) {
  const Opponent* opponent = find_opponent(game.state.card);
  if (opponent == nullptr) return {};
  const double factor = monster_bonus(game.state).damage;
  // Without the tolerance, 10 times 1.1 would round up to 12.
  const auto scaled_roll = [&game, factor](Range range) {
    // Rounds up: with a factor of 1.1, a roll of 5 gives 5.5 and so 6, while a roll of 0 stays 0.
    return ceil_int(game.random.roll(range) * factor - tolerance);
  };
  // The Leech's sickness is the one value that the destination does not scale.
  return {.normal = scaled_roll(opponent->normal),
          .radiation = scaled_roll(opponent->radiation),
          .sickness = opponent->id == "Leech" ? game.random.roll(opponent->sickness) : scaled_roll(opponent->sickness),
          .fire = scaled_roll(opponent->fire),
          .electric = scaled_roll(opponent->electric)};
}

// Defence takes off a rolled amount, from half of it (rounded up) to all of it. With defence 5
// that is 3 to 5, so a strike of 10 leaves 5 to 7, and a strike of 4 leaves less than 2 and
// becomes a glancing blow of 1 to 3. The other kinds lose a fixed amount and stop at 0.
Damage value_summary(Game& game, const Damage& strike) {
  const Armor& armor = worn_armor(game.state);
  const int normal = strike.normal - game.random.roll((armor.defence + 1) / 2, armor.defence);
  return {.normal = normal < 2 ? game.random.roll(glancing_blow) : normal,
          .radiation = std::max(strike.radiation - armor.radiation, 0),
          .sickness = std::max(strike.sickness - armor.sickness, 0),
          .fire = std::max(strike.fire - armor.fire, 0),
          .electric = std::max(strike.electric - armor.electric, 0)};
}

void roll_strike(Game& game) {
  game.state.monster_summary_damage = value_summary(game, monster(game));
}

void strike_after_miss(Game& game) {
  GameState& state = game.state;
  const bool charged = wears_shock_armor(state);  // even if this strike breaks it
  if (!strike_at_guard(game)) return;
  show_fire(state);
  // The armour answers three landed strikes in four.
  if (charged && !game.random.one_in(4)) {
    state.monster_health -= game.random.roll(shock_armor_reply);
    state.unseen_blows.struck_back = true;
  }
}

void strike_after_failed_run(Game& game) {
  // Asked before the strike, which may break the armour. Without armour nothing can block, so the
  // flames can be noted already.
  if (!armored(game.state)) show_fire(game.state);
  strike_at_guard(game);
}

int roll_reload_chance(Game& game) {
  return game.random.roll(10, 40 + game.state.player_reload);
}

void risk_reload(Game& game, int reload_chance) {
  if (game.random.chance(reload_chance) || !armored(game.state)) return;
  // A tie wounds: defence 5 lets the strike through on 5 to 20, which is 16 times in 20.
  if (worn_armor(game.state).defence <= game.random.roll(1, 20)) wound(game);
  if (game.random.one_in(break_chance)) wear_armor(game.state, 1);
}

void shock_attacker(Game& game, bool insulated) {
  const Opponent* opponent = find_opponent(game.state.card);
  if (opponent == nullptr || !opponent->shocks()) return;
  // Two separate checks: an unarmoured player can be shocked twice by one blow, an armoured one at
  // most once.
  if (!armored(game.state)) shock(game);
  if (!insulated && !wears_shock_armor(game.state) && !blocks(game)) shock(game);
}

bool wear_out(GameState& state, EquipmentKind role, int amount) {
  EquipmentRecord& record = equipment_record(state, role);
  record.condition -= amount;
  // Must run before clear_role, while the record still names its slot. A condition of 2 worn by 2
  // reaches 0, so the slot is emptied here and the role is cleared below.
  correct_inventory_condition_combat(state);
  if (record.condition >= 1) return false;
  clear_role(state, role);
  return true;
}

void correct_inventory_condition_combat(GameState& state) {
  auto& slots = state.player_inventory_slot;
  for (const EquipmentKind role : equipment_roles) {
    const EquipmentRecord& record = equipment_record(state, role);
    // Slot 0 stands for nothing equipped and is passed over.
    if (slots.has(record.slot)) slots[record.slot].condition = record.condition;
  }
  for (int slot = 1; slot <= backpack_size; ++slot) {
    // Whatever is to stay in the backpack needs a condition of at least 1, equipped or not.
    if (slots[slot].condition <= 0) empty_slot(state, slot);
  }
}

}  // namespace orvane
