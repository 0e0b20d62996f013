/*
 * Holds the table of classes and turns a class number into a playable character. `character_pick`
 * computes the skills from the four attributes, adds the class bonuses, and then sets vitals,
 * reputation and the starting card. The attributes must therefore be in place before it is called.
 * The class is remembered by its name in `player_character`, and the lookups find the row again
 * from that.
 */
#include "character/classes.h"

#include <span>

#include "character/skills.h"
#include "core/standing.h"
#include "core/texts.h"
#include "engine/strings.h"

namespace orvane {
namespace {

using namespace skills;

// The rows keep spans into these arrays, so the arrays need static storage, which namespace scope
// gives them.
constexpr std::string_view at_the_bunker[] = {"Bunker"};
constexpr std::string_view at_the_bandids[] = {"Bandids"};
constexpr std::string_view anywhere[] = {"Rangers", "Hub", "Hashins", "Outpost", "Tribe", "Bedouins", "Settlement"};

// A null skill marks an unused entry, since most rows fill fewer than the four places.
struct Bonus {
  Skill skill = nullptr;
  int amount = 0;
};

// `bonus_line` is only text to show, while `bonuses` is what gets applied, so a change to one
// needs the same change in the other. `portrait` is separate from the row's position: Shaman is
// the seventh row but has portrait 8.
struct CharacterClass {
  std::string_view id;
  int portrait;
  std::string_view bonus_line;
  Bonus bonuses[4];
  Range reputation = {5, 10};
  std::span<const std::string_view> starts = at_the_bunker;
};

// `player_class` numbers follow the order of these rows, so moving a row changes the number of its
// class.
constexpr CharacterClass classes[] = {
    {"Wanderer", 1, "[+9 health]", {{max_health, 9}}},
    {"Nomad", 2, "[+9 radiation & virus, +2 outdoors]", {{max_radiation, 9}, {max_virus, 9}, {outdoors, 2}}},
    {"Militian", 3, "[+2 guns, +12% reload]", {{gun_hit, 2}, {reload, 12}}},
    {"Bushidian", 4, "[+2 melee, +2 melee damage bonus]", {{melee_hit, 2}, {melee_damage, 2}}},
    {"Hunter",
     5,
     "[+2 guns, +2% guns critical damage, +6% stealth, +2 outdoors]",
     {{gun_hit, 2}, {gun_critical, 2}, {stealth, 6}, {outdoors, 2}}},
    {"Shinobian",
     6,
     "[+1 melee, +3% melee critical damage, +9% stealth, +6% run away]",
     {{melee_critical, 3}, {melee_hit, 1}, {stealth, 9}, {run_away, 6}}},
    {"Shaman", 8, "[+8 medicine, +2 outdoors]", {{medicine, 8}, {outdoors, 2}}},
    {"Wiz", 9, "[+21% computing]", {{computing, 21}}},
    {"Burglar", 10, "[+9% mechanics & break open]", {{mechanics, 9}, {break_open, 9}}},
    {"Postman", 11, "[+12% run away, +6% stealth]", {{run_away, 12}, {stealth, 6}}},
    {"Dweller",
     12,
     "[+6% mechanics & computing & repair, +3 medicine]",
     {{medicine, 3}, {mechanics, 6}, {repair, 6}, {computing, 6}}},
    {"Scout", 13, "[+12 radiation, +6% mechanics, +2 outdoors]", {{max_radiation, 12}, {mechanics, 6}, {outdoors, 2}}},
    {"Scoundrel",
     14,
     "[+1 guns & melee, +9% speech, +6% stealth]",
     {{speech, 9}, {stealth, 6}, {melee_hit, 1}, {gun_hit, 1}}},
    {"Lucky",
     16,
     "[+10% critical damage guns & melee, high reputation]",
     {{melee_critical, 10}, {gun_critical, 10}},
     {20, 20}},
    {"Tinkerer", 17, "[+15% repair]", {{repair, 15}}},
    {"Engineer", 18, "[+9% computing & repair]", {{computing, 9}, {repair, 9}}},
    {"Sharpshooter", 19, "[+2 guns, +6% critical damage guns]", {{gun_hit, 2}, {gun_critical, 6}}},
    {"Monk", 20, "[+1 melee, +3 melee damage bonus]", {{melee_hit, 1}, {melee_damage, 3}}},
    {"Mutant", 21, "[+15 radiation, +2 melee damage bonus]", {{max_radiation, 15}, {melee_damage, 2}}},
    {"Prototype", 22, "[+21 virus]", {{max_virus, 21}}},
    {"Cop",
     23,
     "[+1 guns & melee, +9% speech, high reputation]",
     {{speech, 9}, {gun_hit, 1}, {melee_hit, 1}},
     {20, 20}},
    {"Maiden", 24, "[+18% Speech, high reputation]", {{speech, 18}}, {20, 20}},
    {"Beastman", 25, "[+4 melee damage bonus, +6% break open]", {{melee_damage, 4}, {break_open, 6}}},
    {"Dwarf", 26, "[+6% repair, +9% stealth & speech]", {{repair, 6}, {stealth, 9}, {speech, 9}}},
    {"Camper", 27, "[+7 camp]", {{outdoors, 7}}},
    {"Safecracker", 28, "[+15% mechanics]", {{mechanics, 15}}},
    {"Nurse", 29, "[+4 medicine & camp ]", {{medicine, 4}, {outdoors, 4}}},
    {"Hacker", 30, "[+9% computing & mechanics]", {{mechanics, 9}, {computing, 9}}},
    {"Vandal",
     31,
     "[+4 health & radiation & virus, +2 medicine, bad reputation, starts at bandids]",
     {{max_health, 4}, {max_radiation, 4}, {max_virus, 4}, {medicine, 2}},
     {-20, -20},
     at_the_bandids},
    {"Survivor", 32, "[+5 health & radiation & virus]", {{max_health, 5}, {max_radiation, 5}, {max_virus, 5}}},
    {"Warrior", 33, "[+1 guns, +2 melee]", {{melee_hit, 2}, {gun_hit, 1}}},
    {"Drifter",
     34,
     "[+3 health & radiation & virus & Camp, Start at random location..]",
     {{max_health, 3}, {max_radiation, 3}, {max_virus, 3}, {outdoors, 3}},
     {5, 10},
     anywhere},
};
// `character_pick` wraps by `class_count`, so a table of another size would leave rows out of
// reach or index past the end.
static_assert(std::size(classes) == class_count);

// Every skill that a class bonus can touch is assigned afresh here, not added to. That lets
// `character_pick` run repeatedly without piling up bonuses, but it also wipes perks already
// earned in these skills. With strength 2, perception 3 and stamina 1, health is 15 + 3 + 2 = 20,
// radiation 12 + 3 + 4 = 19 and virus 12 + 3 + 6 = 21.
void derive_from_attributes(GameState& state) {
  const int strength = state.player_strength;
  const int perception = state.player_perception;
  const int stamina = state.player_stamina;
  const int wits = state.player_wits;
  state.*max_health = 15 + 3 * stamina + strength;
  state.*max_radiation = 12 + 3 * stamina + 2 * strength;
  state.*max_virus = 12 + 3 * stamina + 2 * perception;
  state.*melee_hit = strength;
  state.*melee_critical = strength;
  // Integer division: strength 2 and 3 both give 2, and strength 4 gives 3.
  state.*melee_damage = strength / 2 + 1;
  state.*gun_hit = perception;
  state.*gun_critical = perception + 1;
  state.*reload = 2 * stamina + 3 * perception;
  state.*stealth = 4 + 2 * wits + 3 * perception;
  state.*run_away = 3 * stamina + 2 * strength;
  state.*mechanics = 4 * wits + 2 * perception;
  state.*computing = 6 * wits;
  state.*repair = 5 * wits + perception;
  state.*break_open = 5 * strength;
  state.*medicine = 3 * wits;
  state.*outdoors = wits;
  state.*speech = 4 * wits + perception;
}

}  // namespace

void character_pick(Game& game, int player_class) {
  GameState& state = game.state;
  // Class 1 gives index 0, class 0 gives 31 % 32 = 31, the last row, and class 33 gives 64 % 32 =
  // 0. Numbers below -31 would make the index negative.
  const CharacterClass& picked = classes[(player_class + class_count - 1) % class_count];
  state.player_character = picked.id;
  // Each class needs at least one line in its background list, because the first is taken without
  // a check.
  state.player_background = text_list(cat("background ", picked.id)).front();
  derive_from_attributes(state);
  for (const Bonus& bonus : picked.bonuses) {
    if (bonus.skill != nullptr) state.*bonus.skill += bonus.amount;
  }
  // Has to follow the bonuses, so that the vitals are restored against the final maximums.
  restore_vitals(state);
  // Drawn anew at each pick. Equal ends such as {20, 20} fix the value.
  state.reputation = game.random.roll(picked.reputation);
  // The card and the destination start out the same. Only Drifter has more than one place to draw
  // from.
  state.card = state.travel_direction = game.random.pick(picked.starts);
}

// Counts from 1 like the argument of `character_pick`. An unknown name gives 1, which keeps the
// index in `player_background_bonus` valid.
int player_class(const GameState& state) {
  const CharacterClass* own = find_row(classes, state.player_character);
  return own != nullptr ? static_cast<int>(own - classes) + 1 : 1;
}

std::string_view player_background_bonus(const GameState& state) {
  return classes[player_class(state) - 1].bonus_line;
}

// An unknown name gives 0, a portrait no row uses.
int character_picture(const GameState& state) {
  const CharacterClass* own = find_row(classes, state.player_character);
  return own != nullptr ? own->portrait : 0;
}

}  // namespace orvane
