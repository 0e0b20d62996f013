/*
 * Carries one attack from its rolls to the wear on the weapon. The function weapon fixes damage,
 * rounds and hits; lands has to be set before fire_round is called for each round, and end_attack
 * closes the attack. The pool pays for the rounds at once, while the clip is emptied round by
 * round. The Arm keeps the miss bonus and the reload chance for later calls.
 */
#include "combat/attack.h"

#include <algorithm>

#include "combat/outcome.h"
#include "combat/strike.h"
#include "core/tuning.h"
#include "engine/numbers.h"
#include "items/backpack.h"
#include "items/equipment_stats.h"
#include "items/item_texts.h"

namespace orvane {
namespace {

constexpr int best_reload_after_miss = 85;

// Ranged damage comes from the ammunition, so a ranged weapon must have one. Fractions are rounded
// up: 7.5 becomes 8.
int roll_damage(Game& game, const Weapon& used) {
  const GameState& state = game.state;
  const FactoredDamage damage =
      used.type == WeaponType::ranged
          ? ammunition_roll(state, *used.ammunition)
          : FactoredDamage{melee_damage(state, used), used.factors.on_damage(monster_groups(state.card))};
  return ceil_int(game.random.roll(damage.range) * damage.factor);
}

// A smaller number means faster wear: with a break_chance of 10, melee would wear one time in 9,
// powered one in 11 and the rest one in 12.
int wears_one_in(WeaponType type) {
  if (type == WeaponType::melee) return break_chance - 1;
  return type == WeaponType::powered ? break_chance + 1 : break_chance + 2;
}

}  // namespace

Attack weapon(Game& game, EquipmentKind role) {
  GameState& state = game.state;
  Attack attack{.role = role, .weapon = armed_weapon(game, role).weapon};
  const Weapon used = as_used(*attack.weapon, Use::fight);
  const bool ranged = used.type == WeaponType::ranged;
  attack.critical_chance = ranged ? state.player_projectile_critical_chance : state.player_melee_critical_chance;
  // An empty clip still gives one round. The clamp needs rounds() to be at least 1.
  attack.ammo_consume = std::clamp(arm_of(state, role).ammo_clip, 1, used.rounds());
  // The lower bound is cut to the rounds fired: a least of 2 with a single round rolls from 1 to
  // 1.
  attack.bullets_hit = game.random.roll(std::min(used.least_hits, attack.ammo_consume), attack.ammo_consume);
  attack.damage = roll_damage(game, used) * (used.hits_multiply ? attack.bullets_hit : 1);
  if (used.ammunition != nullptr) {
    state.*used.ammunition->good -= attack.ammo_consume;
    ammo_logic(state);
  }
  return attack;
}

bool fire_round(Game& game, Attack& attack) {
  GameState& state = game.state;
  Arm& arm = arm_of(state, attack.role);
  arm.reload_chance = roll_reload_chance(game);
  if (attack.lands) {
    state.player_exp += 1;
  } else {
    arm.reload_chance = std::min(arm.reload_chance, best_reload_after_miss);
  }

  --attack.ammo_consume;
  if (attack.weapon->ammunition != nullptr) --arm.ammo_clip;
  // The hits come first: in a landing attack with three rounds and two hits, the calls return
  // true, true and false.
  const bool hits = attack.lands && attack.bullets_hit > 0;
  if (hits) {
    --attack.bullets_hit;
    state.monster_health -= attack.damage * (game.random.chance(attack.critical_chance) ? 2 : 1);
  }
  equipment_stats(game);
  check_death_state(game);
  return hits;
}

bool end_attack(Game& game, const Attack& attack) {
  GameState& state = game.state;
  Arm& arm = arm_of(state, attack.role);
  state.ambush_hit_bonus = 0;
  // Misses add up until an attack lands: from zero, the second in a row leaves twice the constant.
  arm.miss_bonus = attack.lands ? 0 : arm.miss_bonus + miss_bonus;

  // A gun that has just fired its very last round already counts as bare hands, and is spared.
  const Weapon* in_hand = armed_weapon(game, attack.role).weapon;
  if (in_hand == &bare_hands(attack.role) || !game.random.one_in(wears_one_in(in_hand->type))) return false;
  return wear_out(state, attack.role, game.random.roll(1, 2));
}

bool needs_reload(const Arm& arm) {
  return arm.ammo_clip < 1 && arm.ammo > 0;
}

void reload(Game& game, EquipmentKind role) {
  Arm& arm = arm_of(game.state, role);
  if (game.state.battle) risk_reload(game, arm.reload_chance);
  // Looked up after the risk has been settled, so the clip is filled for what the arm holds by
  // then. A clip of 8 with 5 rounds left gets 5; the pool is not lowered here.
  const ArmedWeapon armed = armed_weapon(game, role);
  arm.ammo_clip = std::min(armed.weapon->clip, armed.ammo);
}

void ammo_logic(GameState& state) {
  for (const Good pool : {goods::mm9, goods::acp45, goods::cal762, goods::gauge12, goods::cal50, goods::mm40,
                          goods::rocket, goods::fuel, goods::cell}) {
    state.*pool = std::max(state.*pool, 0);
  }
}

}  // namespace orvane
