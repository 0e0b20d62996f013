/*
 * Builds the encounter table for Robotron, Gate, Volcano and Pyramid, whose rows set more of the
 * traits than the vehicles do. Groups are read as in the other tables, but here monsters may fill
 * two groups in a row, and doors or entrances can close the list as finds.
 */
#include "encounters/pools/places.h"

namespace orvane::pools {
namespace {

// clang-format off
Pool burial_containers() {
  // Used by Gate on {6, 6} and by Pyramid on {7, 7}, in both cases just before sealed_entrances().
  // Pyramid is one higher because its mixed finds take 5 and 6, where Gate's take only 5.
  return {"Coffin", "Sarcophagus", "Occultic Container", "Large Occultic Container", "Urn", "Chest", "Chest Box"};
}
// clang-format on

}  // namespace

// Two monster groups in one row set names apart: in Robotron, 2 draws on fifteen monsters and 3
// only on Dogtron or Cyborg. In Volcano, 4 and 5 hold Drake alone, and Drake is also among the
// four names on 2 and 3. Robotron and Pyramid turn .looted off, and Gate sets .values to 0; the
// traits a row leaves out keep their defaults.
std::vector<LocationBlock> wilds() {
  using enum GroupKind;
  // clang-format off
  return {
    {{"Robotron"},
     {.looted = false, .relics = {"Plutonium Charge", "Water Chip", "Neural Net CPU", "Experimental Drug"}}, {
      {{2, 2}, monster, {"Robot", "Protocol", "Slave", "Electron", "Corpronator", "Security", "Destroyer", "Spidertron",
          "Roach", "Mole", "Toad", "Mutant", "Plague", "Creeper", "Lurker"}},
      {{3, 3}, monster, {"Dogtron", "Cyborg"}},
      {{4, 4}, find, {"Phone Both", "Dumpster", "Electronic Vending Machine", "Trash Can", "Computer", "Victim"}},
      {{5, 5}, find, {"Military Box", "Heavy Military Box", "Ammunition Box", "Heavy Ammunition Box", "Military Crate",
          "Heavy Military Crate", "Doctors Bag", "Bag", "Backpack", "Duffle Bag", "Drop Bag", "Memory Disk", "Canteen",
          "Mushroom", "Tools", "Large Fuel Can", "Fuel Can", "Power Cell", "Mushroom", "Tools", "Large Fuel Can"}},
      {{6, 6}, find, {"Security Door"}},
    }},
    {{"Gate"}, {.values = 0}, {
      {{2, 3}, monster, {"Shroom", "Tarantella", "Mutant", "Mummy", "Creeper", "Lurker", "Drake", "Rex", "Wolf",
          "Bigfoot", "Gator"}},
      {{4, 4}, find, {"Victim"}},
      {{5, 5}, find, {"Chainmail", "Curiass", "Leather Armor", "Mystery Armor", "Saber", "Machete", "Wakizashi",
          "Katana", "Power Spear", "9mm", ".45 ACP", "12-gauge", "7.62 cal.", ".50 cal.", "40mm Gr.", "Rocket",
          "Grenade", "Power Cell", "Fuel Can", "Bag", "Backpack", "Duffle Bag", "Doctors Bag", "Tools"}},
      {{6, 6}, find, burial_containers()},
      {{7, 8}, find, sealed_entrances()},
    }},
    {{"Volcano"}, {}, {
      {{2, 3}, monster, {"Drake", "Dragoon", "Plague", "Mutant"}},
      {{4, 5}, monster, {"Drake"}},
      {{6, 7}, find, {"Bag", "Backpack", "Duffle Bag", "Drop Bag", "Doctors Bag", "Lunch Box", "Victim", "Fuel Can",
          "Large Fuel Can", "Canteen", "Water Bottle"}},
      {{8, 8}, find, {"Victim"}},
    }},
    {{"Pyramid"}, {.looted = false, .giver = Giver::necronus, .relics = {"Coin", "Skull"}}, {
      {{2, 3}, monster, {"Bug", "Bat", "Snake", "Scorpion", "Tarantella", "Mutant", "Mummy", "Creeper", "Lurker"}},
      {{4, 4}, find, {"Victim"}},
      {{5, 6}, find, {"Chainmail", "Curiass", "Leather Armor", "Mystery Armor", "Saber", "Machete", "Wakizashi",
          "Katana", "Power Spear", "9mm", ".45 ACP", "12-gauge", "7.62 cal.", ".50 cal.", "40mm Gr.", "Rocket",
          "Grenade", "Power Cell", "Fuel Can", "Large Fuel Can", "Bag", "Backpack", "Duffle Bag", "Doctors Bag",
          "Heavy Military Box", "Ammunition Box", "Heavy Ammunition Box", "Military Crate", "Heavy Military Crate",
          "Tools"}},
      {{7, 7}, find, burial_containers()},
      {{8, 8}, find, sealed_entrances()},
    }},
  };
  // clang-format on
}

}  // namespace orvane::pools
