/*
 * Checks the formulas behind a fight one at a time, mostly without opening the fight screen.
 * Inputs such as the card, the destination or the armour are put into the state, a rule function
 * is called many times, and extremes() reduces the results to their lowest and highest value. The
 * expected pairs are therefore full ranges: a roll that goes too far fails, and so does one that
 * never reaches an end.
 */
#include <set>

#include "cards/monsters.h"
#include "combat/arena.h"
#include "combat/attack.h"
#include "combat/chances.h"
#include "combat/opponents.h"
#include "combat/strike.h"

namespace orvane {
namespace {

// The lowest and the highest of many rolls.
template <typename Roll>
std::pair<int, int> extremes(Roll roll) {
  // The set is ordered, so its two ends are the answer. The roll runs 2000 times on the same
  // state, so a callable that changes it must reset what it counts.
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(roll());
  return {*seen.begin(), *seen.rbegin()};
}

TEST(CombatRules, EveryMonsterHasAnOpponentRow) {
  // A monster without a row would give a null pointer here.
  for (const Monster& row : monsters()) EXPECT_NE(find_opponent(row.id), nullptr) << row.id;
}

TEST(CombatRules, HitChanceIsHeldBetweenItsBoundsUntilMissesLiftIt) {
  // The chance is power / (power + monster power): 3 / 13 gives 23.08, and with an ambush bonus (7
  // + 5) / 24 gives 50. It is held between 20 and 90, and two zeros give 20. The bonus for misses
  // comes on top, so 90 + 5 is rolled as 95 while the player still reads 90.
  const struct {
    int power, miss_bonus, ambush, monster_power;
    double rolled;
    int shown;
  } cases[] = {{3, 0, 0, 10, 23.08, 23}, {1, 0, 0, 20, 20, 20}, {30, 0, 0, 1, 90, 90},
               {30, 5, 0, 1, 95, 90},    {7, 0, 5, 12, 50, 50}, {0, 0, 0, 0, 20, 20}};
  for (const auto& c : cases) {
    GameState state;
    state.sidearm.miss_bonus = c.miss_bonus;
    state.ambush_hit_bonus = c.ambush;
    state.monster_power = c.monster_power;
    EXPECT_NEAR(hit_chance(state, state.sidearm, c.power), c.rolled, 0.005) << c.power;
    EXPECT_EQ(shown_hit_chance(state, state.sidearm, c.power), c.shown) << c.power;
  }
}

TEST(CombatRules, StrikesAreScaledByTheDestination) {
  const struct {
    const char *card, *destination;
    // A pointer to a member picks the kind of damage a row looks at, so one loop can measure them
    // all.
    int Damage::*kind;
    std::pair<int, int> range;
  } cases[] = {{"Destroyer", "Robotron", &Damage::normal, {11, 26}},
               {"Destroyer", "Robotron", &Damage::electric, {0, 11}},
               {"Puss", "Hub", &Damage::normal, {2, 11}},
               {"Leech", "Robotron", &Damage::sickness, {1, 4}}};
  Arena t;
  for (const auto& c : cases) {
    t.state.card = c.card;
    t.state.travel_direction = c.destination;
    EXPECT_EQ(extremes([&] { return monster(t.game).*c.kind; }), c.range) << c.card;
  }
}

TEST(CombatRules, ArmourSoftensAStrikeButSomethingAlwaysGetsThrough) {
  Arena t;
  t.equip("Power Armor");
  EXPECT_EQ(extremes([&] { return value_summary(t.game, {.normal = 20}).normal; }), std::pair(8, 14));
  // This armour takes 6 to 12 off a blow of 20, which would swallow a blow of 5 whole; even so 1
  // to 3 gets through.
  EXPECT_EQ(extremes([&] { return value_summary(t.game, {.normal = 5}).normal; }), std::pair(1, 3));
  t.equip("Astro Suit");
  const Damage felt = value_summary(t.game, {.radiation = 9, .sickness = 9, .fire = 4});
  // One sum covers both kinds: the suit stops radiation and sickness entirely, but fire passes in
  // full.
  EXPECT_EQ(felt.radiation + felt.sickness, 0);
  EXPECT_EQ(felt.fire, 4);
}

TEST(CombatRules, ShocksDependOnArmourAndInsulation) {
  const struct {
    const char *card, *armor;
    bool insulated;
    std::pair<int, int> shocks;
  } cases[] = {{"Toad", nullptr, false, {1, 2}},      {"Toad", nullptr, true, {1, 1}},
               {"Robot", "Riot Gear", false, {0, 1}}, {"Robot", "Riot Gear", true, {0, 0}},
               {"Robot", "Amp Suit", false, {0, 0}},  {"Wolf", nullptr, false, {0, 0}}};
  for (const auto& c : cases) {
    Arena t;
    t.state.card = c.card;
    if (c.armor != nullptr) t.equip(c.armor);
    const auto shocks = [&] {
      // Cleared before each strike, so that the count returned belongs to that strike alone.
      t.state.unseen_blows = {};
      shock_attacker(t.game, c.insulated);
      return t.state.unseen_blows.shocks;
    };
    EXPECT_EQ(extremes(shocks), c.shocks) << c.card << " " << c.insulated;
  }
}

TEST(CombatRules, WeaponsRollTheirDamageRoundsAndHits) {
  // Damage is the number of hits times what one round does: at 3 to 14 a round, the Auto Pistol
  // ranges from 1 x 3 = 3 to 3 x 14 = 42. The Machine Pistol has two rounds in its clip and fires
  // no more than these. The Machete needs no clip and still counts as one round.
  const struct {
    const char *name, *card;
    int clip, rounds;
    std::pair<int, int> hits, damage;
  } cases[] = {{"Auto Pistol", "Pig", 15, 3, {1, 3}, {3, 42}},   {"Machine Pistol", "Pig", 2, 2, {1, 2}, {3, 28}},
               {"Auto Revolver", "Pig", 6, 2, {2, 2}, {6, 12}},  {"Machine Rifle", "Pig", 9, 4, {1, 4}, {5, 64}},
               {"Assault Pistol", "Pig", 9, 4, {2, 4}, {6, 56}}, {"Flamethrower", "Drake", 1, 1, {1, 1}, {3, 5}},
               {"Machete", "Robot", 0, 1, {1, 1}, {4, 8}}};
  for (const auto& c : cases) {
    Arena t;
    t.state.card = c.card;
    t.equip(c.name);
    const EquipmentKind role = find_weapon(c.name)->kind;
    // No fight is opened here, so nothing loads the clip and it is set by hand.
    arm_of(t.state, role).ammo_clip = c.clip;
    EXPECT_EQ(weapon(t.game, role).ammo_consume, c.rounds) << c.name;
    EXPECT_EQ(extremes([&] { return weapon(t.game, role).bullets_hit; }), c.hits) << c.name;
    EXPECT_EQ(extremes([&] { return weapon(t.game, role).damage; }), c.damage) << c.name;
  }
}

TEST(CombatRules, FlightChancesFollowSkillArmourAndWounds) {
  Arena t;
  const auto escape_chance = [&] {
    player_runaway_chance(t.game);
    return t.state.chance_to_runaway;
  };
  t.state.card = "Destroyer";
  t.state.player_runaway = 30;
  t.state.player_hacking = 12;
  t.state.day = 100;
  t.equip("Riot Gear");
  EXPECT_EQ(extremes(escape_chance), std::pair(20, 47));
  t.state.fail_runaway_bonus = 100;
  // The bonus lifts only the upper end, from 47 to the cap of 90; the lowest roll stays at 20.
  EXPECT_EQ(extremes(escape_chance), std::pair(20, 90));

  t.state.monster_health = 3;
  t.state.monster_max_health = 7;
  // At 3 of 7 health the Destroyer reaches 100 or more on every roll, while the Bird with the same
  // wounds can roll as low as 21.
  EXPECT_GE(extremes([&] { return enemy_runaway_chance(t.game); }).first, 100);
  t.state.card = "Bird";
  EXPECT_EQ(extremes([&] { return enemy_runaway_chance(t.game); }).first, 21);
}

TEST(CombatRules, AFailedReloadRollsAMissingStrikeAndWearsArmourInItsSlot) {
  Arena t;
  t.state.card = "Bigfoot";
  risk_reload(t.game, 0);
  EXPECT_EQ(t.state.player_health, 1000) << "without armour there is no risk";

  t.equip("Uniform", 2);
  risk_reload(t.game, 0);
  // Even the mildest strike through the uniform costs at least 9 health.
  EXPECT_LE(t.state.player_health, 991);
  for (int i = 0; i < 1000 && t.state.player_armor.name != "-"; ++i) {
    // Worn armour is recorded twice, in player_armor and in its backpack slot, and both conditions
    // must fall together until the piece breaks and both are emptied.
    ASSERT_EQ(t.state.player_inventory_slot[3].condition, t.state.player_armor.condition);
    risk_reload(t.game, 0);
  }
  EXPECT_TRUE(t.state.player_inventory_slot[3].empty());
  EXPECT_EQ(t.state.player_armor.slot, 0);
  EXPECT_EQ(t.state.unseen_blows.armor_broken, "Uniform");
}

}  // namespace
}  // namespace orvane
