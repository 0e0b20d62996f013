/*
 * Works out the numbers that a fight rolls against. Two functions store their results in the state
 * and the others return them. Both hit chances start from the same odds, so the shown figure and
 * the real one part only by rounding and above 90.
 */
#include "combat/chances.h"

#include <algorithm>

#include "combat/opponents.h"
#include "engine/numbers.h"
#include "items/equipment_stats.h"

namespace orvane {
namespace {

constexpr int lowest_chance = 20;
constexpr int highest_chance = 90;

constexpr int stays = 10000;
constexpr int stands_firm_percent = 40;

constexpr int days_per_destroyer_point = 20;

double odds_of_hitting(const GameState& state, const Arm& arm, int power) {
  const int attack = power + arm.miss_bonus + state.ambush_hit_bonus;
  const int both = attack + state.monster_power;
  // Power 30 against a monster's 20 gives 60 when there are no bonuses. A sum of zero or less
  // cannot be divided by sensibly and counts as no chance.
  return both > 0 ? 100.0 / both * attack : 0;
}

}  // namespace

void player_runaway_chance(Game& game) {
  GameState& state = game.state;
  // Without a known opponent the stored chance is kept and only clamped.
  if (const Opponent* opponent = find_opponent(state.card)) {
    const Armor& armor = worn_armor(state);
    Range range = opponent->escape;
    range.high += state.player_runaway - armor.flee_penalty + armor.flee_bonus + state.fail_runaway_bonus;
    if (opponent->remains == Remains::machine) range.high += state.player_hacking;
    state.chance_to_runaway = game.random.roll(range);
    if (opponent->id == "Destroyer") state.chance_to_runaway -= state.day / days_per_destroyer_point;
  }
  state.chance_to_runaway = std::clamp(state.chance_to_runaway, lowest_chance, highest_chance);
}

void grenade_hit_chance(Game& game) {
  game.state.grenade_hit_chance = game.random.roll(65 + game.state.player_perception, 85);
  game.state.grenade_damage = game.random.roll(14, 24);
}

// The chance to flee grows as health falls: a factor of 50 with 10 of 40 health gives 12, which a
// roll of 13 or more beats.
int enemy_runaway_chance(Game& game) {
  const GameState& state = game.state;
  const Opponent* opponent = find_opponent(state.card);
  if (opponent == nullptr || opponent->flight_factor == Opponent::never_flees) return stays;
  if (game.random.chance(stands_firm_percent)) return stays;
  // The roll is whole, so dropping the fraction changes no outcome.
  return opponent->flight_factor * state.monster_health / std::max(state.monster_max_health, 1);
}

double hit_chance(const GameState& state, const Arm& arm, int power) {
  const double odds = odds_of_hitting(state, arm, power);
  // Above the limit the miss bonus is added to 90: odds of 95 with a bonus of 10 give 100, while
  // shown_hit_chance stays at 90.
  return odds > highest_chance ? highest_chance + arm.miss_bonus : std::max<double>(odds, lowest_chance);
}

int shown_hit_chance(const GameState& state, const Arm& arm, int power) {
  return std::clamp(floor_int(odds_of_hitting(state, arm, power)), lowest_chance, highest_chance);
}

}  // namespace orvane
