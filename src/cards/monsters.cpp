/*
 * Holds the monsters and the multipliers of each destination, and builds from them the enemy
 * record for a fight. `set_up_monster` scales a row's base values, puts back the wounds of a
 * tracked enemy, rolls the chances that go with the fight and then requests the fight screen. A
 * failed break-in leads either to a random encounter or to a monster from the noise list, shown as
 * a card.
 */
#include "cards/monsters.h"

#include "cards/card.h"
#include "combat/chances.h"
#include "encounters/draw.h"
#include "engine/numbers.h"

namespace orvane {
namespace {

// The columns follow the fields of `Monster`: ID, traits, loot hint, type, power, health and,
// where given, `grows`. Power and health are base values, before the destination scales them.
constexpr Monster monster_table[] = {
    {"Vine", "FLAMMABLE  RADIATED", "+RATIONS", EnemyType::mutant, 1, 10},
    {"Roach", "RADIATED", "+RATIONS", EnemyType::beast, 2, 12},
    {"Bird", "", "+RATIONS", EnemyType::beast, 2, 14},
    {"Bug", "PANSAR", "+RATIONS", EnemyType::beast, 4, 16},
    {"Mole", "RADIATED", "+RATIONS", EnemyType::beast, 4, 18},
    {"Fly", "AIRBORN  RADIATED", "+RATIONS", EnemyType::mutant, 4, 16},
    {"Bat", "AIRBORN  VIRUS", "", EnemyType::beast, 5, 20},
    {"Puss", "", "+RATIONS", EnemyType::beast, 5, 18},
    {"Snake", "VIRUS", "+RATIONS", EnemyType::beast, 4, 20},
    {"Toad", "VIRUS  SHOCKS", "", EnemyType::beast, 6, 22},
    {"Owl", "AIRBORN", "+RATIONS", EnemyType::beast, 6, 22},
    {"Wasp", "AIRBORN  VIRUS", "", EnemyType::beast, 6, 20},
    {"Dragoon", "FIRESTARTER", "+FUEL", EnemyType::beast, 6, 24},
    {"Hound", "FLAMMABLE  RADIATED", "", EnemyType::beast, 7, 24},
    {"Monkey", "", "+RATIONS", EnemyType::beast, 8, 24},
    {"Mantis", "", "+RATIONS", EnemyType::beast, 8, 26},
    {"Pig", "", "+RATIONS", EnemyType::beast, 10, 28},
    {"Crab", "PANSAR", "+RATIONS", EnemyType::beast, 8, 30},
    {"Worm", "DISEASED", "", EnemyType::beast, 10, 24},
    {"Scorpion", "PANSAR  RADIATED", "+RATIONS", EnemyType::beast, 8, 30},
    {"Komodo", "VIRUS", "+RATIONS", EnemyType::mutant, 10, 30},
    {"Cat", "VIRUS", "+RATIONS", EnemyType::beast, 12, 34},
    {"Brute", "FLAMMABLE", "+RATIONS", EnemyType::beast, 14, 34},
    {"Gator", "DISEASED", "", EnemyType::mutant, 16, 38},
    {"Drake", "FIRESTARTER  AIRBORN", "+FUEL", EnemyType::person, 14, 34},
    {"Rex", "VIRUS", "", EnemyType::person, 18, 40},
    {"Wolf", "FLAMMABLE  RADIATED", "", EnemyType::person, 18, 44},
    {"Bigfoot", "FLAMMABLE", "", EnemyType::person, 20, 44},
    {"Robot", "MACHINE  SHOCKS", "+CELL", EnemyType::machine, 8, 20},
    {"Protocol", "MACHINE  SHOCKS", "+CELL", EnemyType::machine, 10, 24},
    {"Slave", "MACHINE  SHOCKS", "+CELL", EnemyType::machine, 12, 28},
    {"Electron", "MACHINE  SHOCKS", "+CELL", EnemyType::machine, 16, 34},
    {"Corpronator", "MACHINE  SHOCKS", "+CELL", EnemyType::machine, 18, 38},
    {"Security", "MACHINE  SHOCKS", "+CELL", EnemyType::machine, 22, 44},
    {"Destroyer", "MACHINE  SHOCKS", "+CELL", EnemyType::machine, 26, 50, true},
    {"Spidertron", "MACHINE  SHOCKS", "+CELL", EnemyType::machine, 24, 50},
    {"Cyborg", "MACHINE  SHOCKS", "+CELL", EnemyType::machine, 26, 50, true},
    {"Leech", "PLAGUE  FLAMMABLE  VIRUS", "", EnemyType::mutant, 3, 18},
    {"Shroom", "PLAGUE  FLAMMABLE  DISEASED", "", EnemyType::mutant, 6, 20},
    {"Tarantella", "PLAGUE  FLAMMABLE  DISEASED", "+RATIONS", EnemyType::mutant, 10, 22},
    {"Mutant", "PLAGUE  FLAMMABLE  VIRUS", "", EnemyType::mutant, 8, 20},
    {"Mummy", "PLAGUE  FLAMMABLE  VIRUS", "", EnemyType::mutant, 10, 24},
    {"Plague", "PLAGUE  FLAMMABLE  DISEASED", "+FUEL", EnemyType::mutant, 14, 28},
    {"Creeper", "TERRESTRIAL  FLAMMABLE ", "", EnemyType::mutant, 14, 32},
    {"Lurker", "TERRESTRIAL  FLAMMABLE   RADIATED", "", EnemyType::mutant, 20, 54},
    {"Beast", "TERRESTRIAL  FLAMMABLE ", "", EnemyType::mutant, 14, 32},
    {"Mother", "TERRESTRIAL  FLAMMABLE   RADIATED", "", EnemyType::mutant, 20, 54},
};

// The three numbers are the multipliers for damage, power and health, in that order.
constexpr struct {
  std::string_view id;
  MonsterBonus bonus;
} destination_bonuses[] = {
    {"Bunker", {1, 1, 1}},           {"Rangers", {1.1, 1, 1.2}},         {"Chambers", {1, 1, 1.2}},
    {"Hermetics", {1, 1, 1.2}},      {"Hub", {1.1, 1.2, 1.2}},           {"Necronus", {1.1, 1.2, 1.3}},
    {"Hashins", {1.1, 1.2, 1.3}},    {"Outpost", {1.1, 1.2, 1.2}},       {"Settlement", {1.1, 1.2, 1.2}},
    {"Tecropolis", {1.1, 1.2, 1.3}}, {"Bedouins", {1.1, 1.2, 1.4}},      {"Bandids", {1.1, 1.2, 1.4}},
    {"Tribe", {1.1, 1.2, 1.4}},      {"Diablo Canyon", {1.3, 1.6, 1.8}}, {"Lost Desert", {1.2, 1.3, 1.4}},
    {"Dry Desert", {1.1, 1.1, 1.2}}, {"Pyramid", {1.2, 1.4, 1.6}},       {"Robotron", {1.3, 1.6, 1.8}},
};

// Each name must be the ID of a row in `monster_table`, since it is handed to `show_card` as a
// card.
constexpr std::string_view roused_by_noise[] = {"Roach",    "Bat",        "Mantis", "Wasp",  "Hound", "Brute",
                                                "Scorpion", "Tarantella", "Mutant", "Leech", "Fly",   "Shroom"};

}  // namespace

std::span<const Monster> monsters() {
  return monster_table;
}

// A destination without a row gets 1 for all three multipliers, the same as "Bunker", so a new
// destination changes nothing until it is listed.
MonsterBonus monster_bonus(const GameState& state) {
  const auto* row = find_row(destination_bonuses, state.travel_direction);
  return row != nullptr ? row->bonus : MonsterBonus{};
}

// Works once per tracking: the flag is cleared here, so that the next monster starts with its own
// health and not with that of the one that fled.
void monster_track_down_health(GameState& state) {
  if (!state.track_monster) return;
  state.monster_health = state.old_monster_health;
  state.track_monster = false;
}

void set_up_monster(Game& game, const Monster& monster) {
  GameState& state = game.state;
  // Only the power and health multipliers are used here; the one for damage does not enter this
  // record.
  const MonsterBonus bonus = monster_bonus(state);
  state.card_description = monster.traits;
  state.card_monster_bonus = monster.loot_hint;
  state.enemy_type = monster.type;
  // Fractions are rounded up: a "Roach" with power 2 in "Diablo Canyon" gets 2 * 1.6 = 3.2, so 4.
  state.monster_power = ceil_int(monster.power * bonus.power);
  // The level is added before scaling, so it is multiplied too. A "Destroyer" met at level 7 in
  // "Lost Desert" gets (50 + 7) * 1.4 = 79.8, so 80; a monster that does not grow ignores the
  // level.
  state.monster_health = ceil_int((monster.health + (monster.grows ? state.player_level : 0)) * bonus.health);
  // Taken before the old wounds are put back, so the maximum is the full health even for a tracked
  // enemy.
  state.monster_max_health = state.monster_health;
  // Has to follow the lines above, which would otherwise overwrite the restored health with the
  // full value.
  monster_track_down_health(state);
  player_runaway_chance(game);
  grenade_hit_chance(game);
  game.stage.request(ScreenId::fight);
}

void fail_break_open_door(Game& game) {
  if (game.random.one_in(3)) {
    draw_random_encounter(game);
  } else {
    // Remembered like any creature met, so that a tracker finds the creature and not the door.
    const std::string_view roused = game.random.pick(roused_by_noise);
    // The name refers to the static list and not to `old_card`, so it is still valid for
    // `show_card` after this assignment.
    game.state.old_card = roused;
    show_card(game, roused);
  }
}

}  // namespace orvane
