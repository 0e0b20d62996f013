/*
 * Works out a round's damage against the monster on the card, either as a range and a factor for
 * the fight to roll or as a scaled range to show.
 */
#include "items/ammunition.h"

#include "engine/numbers.h"
#include "engine/strings.h"

namespace orvane {
namespace {

double factor_against(const Ammunition& kind, MonsterGroups groups) {
  // The first group that fits decides, and factors are never multiplied together: a flammable
  // robot counts as a robot.
  if (groups.robot) return kind.robot;
  if (groups.terrestrial) return kind.terrestrial;
  if (groups.firestarter) return kind.firestarter;
  if (groups.plague) return kind.plague;
  return groups.flammable ? kind.flammable : 1;
}

FactoredDamage against_card(const GameState& state, const Ammunition& kind) {
  FactoredDamage damage{kind.damage, factor_against(kind, monster_groups(state.card))};
  // The bonus goes into the range before the factor, so it is scaled too. A computing skill of 30
  // adds 5 at a factor of 1 and 6 otherwise.
  if (kind.good == goods::cell) {
    // Computing counts for a little more wherever the target matters.
    damage.range.high += damage.factor == 1 ? cell_bonus(state) : floor_int(state.player_hacking / 5.0);
  }
  return damage;
}

}  // namespace

int cell_bonus(const GameState& state) {
  return floor_int(state.player_hacking / 6.0);
}

FactoredDamage ammunition_roll(const GameState& state, const Ammunition& kind) {
  FactoredDamage damage = against_card(state, kind);
  // For the roll alone: 9mm then has 4-14, where the shown range is still scaled from 3-14.
  if (kind.good == goods::mm9 && damage.factor != 1) damage.range.low = 4;
  return damage;
}

Range ammunition_damage(const GameState& state, const Ammunition& kind) {
  const FactoredDamage damage = against_card(state, kind);
  return scaled(damage.range, damage.factor);
}

std::string damage_text(Range damage) {
  return cat(damage.low, "-", damage.high);
}

}  // namespace orvane
