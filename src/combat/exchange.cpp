/*
 * Decides what the player's attacks, grenades and attempts to run come to, at the press.
 * join_battle prepares each opening of the fight; attack_with, throw_grenade and try_to_run roll
 * the outcome, and explode_grenade, escape and fail_to_escape apply what was rolled. end_exchange
 * then lets the opponent weigh flight and saves. The bonus for running, kept in GameState, grows
 * as the fight drags on and drops to zero once either side gets away.
 */
#include "combat/exchange.h"

#include "cards/card.h"
#include "combat/chances.h"
#include "combat/outcome.h"
#include "combat/strike.h"
#include "core/save_files.h"
#include "core/standing.h"
#include "items/backpack.h"
#include "items/equipment_stats.h"

namespace orvane {
namespace {

// What raises the player's chance of getting away.
constexpr int bonus_per_exchange = 5;
constexpr int bonus_per_failed_run = 20;

// The rolls that every exchange makes. Returns whether an action with this chance succeeds.
bool combat_calculation(Game& game, double chance) {
  // The chance was copied in before these calls, so the roll is held against the figure from
  // before them.
  roll_strike(game);
  grenade_hit_chance(game);
  game.state.hit_role = game.random.roll(1, 100);
  // A roll equal to the chance succeeds: at 30, rolls of 1 to 30 pass; at 0, none does.
  return game.state.hit_role <= chance;
}

void drag_on(Game& game, int bonus) {
  game.state.player_fail_to_runaway = true;
  game.state.fail_runaway_bonus += bonus;
  player_runaway_chance(game);
}

// One of the two has got away.
void end_chase(GameState& state) {
  state.player_fail_to_runaway = false;
  state.fail_runaway_bonus = 0;
}

Standoff weigh_flight(Game& game) {
  if (game.state.monster_health < 1 || fatal_state(game.state)) return Standoff::decided;
  drag_on(game, bonus_per_exchange);
  if (game.random.one_in(3)) return Standoff::goes_on;
  // Success of this roll keeps the opponent in the fight; failure makes it flee.
  return game.random.chance(enemy_runaway_chance(game)) ? Standoff::goes_on : Standoff::opponent_flees;
}

}  // namespace

void join_battle(Game& game) {
  GameState& state = game.state;
  state.return_to_game = ScreenId::fight;
  ammo_logic(state);
  equipment_stats(game);
  // Reopening the screen in the same fight stops here, so the free loading and the cleared damage
  // summary come once per opponent.
  if (state.battle) return;
  for (const EquipmentKind role : weapon_roles) reload(game, role);
  state.battle = true;
  state.monster_summary_damage.reset();
  save_character_new_system(game);
}

std::optional<Attack> attack_with(Game& game, EquipmentKind role) {
  GameState& state = game.state;
  Arm& arm = arm_of(state, role);
  equipment_stats(game);
  arm.hit_chance = hit_chance(state, arm, armed_weapon(game, role).power);
  state.player_exp += 1;
  if (needs_reload(arm)) {
    reload(game, role);
    check_death_state(game);
    save_character_new_system(game);
    return std::nullopt;
  }

  Attack attack = weapon(game, role);
  attack.lands = combat_calculation(game, arm.hit_chance);
  if (!attack.lands) {
    strike_after_miss(game);
  } else if (attack.weapon->type != WeaponType::ranged) {
    shock_attacker(game, attack.weapon->ignores_shocks);
  }
  check_death_state(game);
  return attack;
}

bool throw_grenade(Game& game) {
  game.state.player_exp += 1;
  game.state.grenade -= 1;
  return combat_calculation(game, game.state.grenade_hit_chance);
}

void explode_grenade(Game& game) {
  GameState& state = game.state;
  // One blast in five does double damage: 12 becomes 24.
  state.monster_health -= state.grenade_damage * (game.random.one_in(5) ? 2 : 1);
  state.player_exp += 1;
  check_death_state(game);
}

Standoff end_exchange(Game& game) {
  const Standoff standoff = weigh_flight(game);
  equipment_stats(game);
  game.state.player_dead = Life::in_progress;
  save_character_new_system(game);
  return standoff;
}

void let_opponent_go(Game& game) {
  end_chase(game.state);
  game.state.old_card = game.state.card;  // whom a tracker will find
  show_card(game, "Got Away");
}

bool try_to_run(Game& game) {
  game.state.locker_description = 0;
  game.state.player_exp += 1;
  return combat_calculation(game, game.state.chance_to_runaway);
}

void escape(Game& game) {
  GameState& state = game.state;
  end_chase(state);
  state.player_exp += 0.5;
  const bool back_to_entrance = is_one_of(state.location, {"Robotron", "Gate", "Pyramid"});
  show_card(game, back_to_entrance ? state.location : "Fled");
}

void fail_to_escape(Game& game) {
  strike_after_failed_run(game);
  check_death_state(game);
  // A strike that kills has set up a pending outcome, which ends with its screen; asking for the
  // fight again would throw the death roll away.
  if (outcome_pending(game)) return;
  drag_on(game, bonus_per_failed_run);
  game.stage.request(ScreenId::fight);
}

}  // namespace orvane
