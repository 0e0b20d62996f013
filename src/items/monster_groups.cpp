/*
 * Sorts a monster's card into the groups that weapon factors depend on, and applies such a factor
 * to a damage range.
 */
#include "items/monster_groups.h"

#include "engine/numbers.h"
#include "engine/tables.h"

namespace orvane {
namespace {

constexpr std::string_view flying[] = {"Bat", "Owl", "Fly", "Wasp", "Drake"};
constexpr std::string_view shelled[] = {"Bug", "Crab", "Scorpion"};
constexpr std::string_view robots[] = {"Protocol",    "Slave",    "Security", "Destroyer",  "Robot",
                                       "Corpronator", "Electron", "Dogtron",  "Spidertron", "Cyborg"};
constexpr std::string_view terrestrial[] = {"Lurker", "Creeper"};
constexpr std::string_view flammable[] = {"Vine", "Hound", "Brute", "Plague", "Bigfoot", "Wolf"};
constexpr std::string_view plague[] = {"Mutant", "Plague", "Tarantella", "Leech", "Shroom", "Mummy"};
constexpr std::string_view firestarters[] = {"Drake", "Dragoon"};

}  // namespace

// Groups may overlap: "Drake" is both flying and a firestarter, "Plague" both flammable and
// plague. A card on no list has every flag false. Designated initialisers must follow the order in
// which the struct declares its members.
MonsterGroups monster_groups(std::string_view card) {
  return {.flying = is_one_of(card, flying),
          .shelled = is_one_of(card, shelled),
          .robot = is_one_of(card, robots),
          .terrestrial = is_one_of(card, terrestrial),
          .flammable = is_one_of(card, flammable),
          .plague = is_one_of(card, plague),
          .firestarter = is_one_of(card, firestarters)};
}

// Both ends round inwards: 3-14 at 1.5 is 4.5-21, which becomes 5-21.
Range scaled(Range damage, double factor) {
  return {ceil_int(damage.low * factor), floor_int(damage.high * factor)};
}

}  // namespace orvane
