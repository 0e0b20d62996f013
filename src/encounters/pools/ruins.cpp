/*
 * Builds the encounter table for twelve ancient and ruined locations, from castle to forum, as
 * plain data. Each block ties a location name to a giver, its relics and a list of numbered
 * groups, where a group pairs a number range with a kind and a pool of names. Pools that several
 * locations use in identical form are small functions local to this file, while sealed_entrances()
 * comes in through places.h. ruins() calls them all while building its result and keeps nothing
 * between calls.
 */
#include "encounters/pools/places.h"

namespace orvane::pools {
namespace {

// clang-format off
Pool tomb_containers() {
  // Crypt and Tomb both take this list for {4, 5}, so one edit changes both. It is the nine names
  // of shrine_containers() plus Duffle Bag, Wooden Crate, Storage Trunk and Large Occultic
  // Container.
  return {"Bag", "Backpack", "Duffle Bag", "Wooden Crate", "Chest Box", "Chest", "Storage Trunk", "Coffin",
          "Sarcophagus", "Occultic Container", "Large Occultic Container", "Urn", "Victim"};
}

// Paired with tomb_containers() in Crypt and Tomb, where it fills the single-value range {6, 6}.
Pool tomb_supplies() {
  // Mystery Armor and Power Spear occur in no other pool of this table, so dropping them here
  // removes them from ruins() altogether.
  return {"Tools", "First Aid Kit", "Rad-pill", "Antidote", "Mushroom", "Canteen", "Book", "Bushido Armor", "Chainmail",
          "Curiass", "Leather Armor", "Mystery Armor", "Bokken", "Crowbar", "Sledgehammer", "Pickaxe", "Saber",
          "Wakizashi", "Katana", "Power Spear"};
}

// Gives Dwelling and Huts the same monsters, in both cases for {2, 2}.
Pool village_monsters() {
  // Forum looks similar but keeps its own list: it lacks Scorpion and Shroom and adds Mole, Toad,
  // Owl and Hound, so a change here does not reach it.
  return {"Vine", "Bird", "Bug", "Fly", "Puss", "Snake", "Monkey", "Scorpion", "Cat", "Wolf", "Shroom", "Mutant",
          "Creeper"};
}

// Serves Dome, Sanctuary and Temple, each at {4, 5}.
Pool shrine_containers() {
  // A name added here does not appear in tomb_containers(), because the two lists are written out
  // separately.
  return {"Bag", "Backpack", "Chest Box", "Chest", "Coffin", "Sarcophagus", "Occultic Container", "Urn", "Victim"};
}

// Follows shrine_containers() at {6, 6} in the same three locations.
Pool shrine_offerings() {
  // All five names also occur in tomb_supplies(), which holds twenty.
  return {"Mushroom", "Book", "Chainmail", "Curiass", "Saber"};
}
// clang-format on

}  // namespace

// Ranges read as closed intervals: each block starts at 2 and each later group begins one past the
// previous end, so widening one means shifting those after it. The last end differs, from 3 for
// Huts to 9 for Tomb. Huts shows a merge: the 9 containers and 18 supplies that Dwelling splits
// over {3, 4} and {5, 5} form one pool of 27 at {3, 3}. Designated initializers must keep giver
// before relics, the declaration order.
std::vector<LocationBlock> ruins() {
  using enum GroupKind;
  // clang-format off
  return {
    {{"Castle"}, {.giver = Giver::necronus, .relics = {"Scroll", "Coin"}}, {
      {{2, 3}, monster, {"Roach", "Bug", "Mole", "Bat", "Toad", "Worm", "Scorpion", "Drake", "Shroom", "Tarantella",
          "Mutant", "Mummy", "Creeper"}},
      {{4, 4}, find, {"Bag", "Backpack", "Chest Box", "Chest", "Coffin", "Sarcophagus", "Urn", "Victim"}},
      {{5, 5}, find, {"Tools", "First Aid Kit", "Rad-pill", "Antidote", "Mushroom", "Book", "Bushido Armor",
          "Chainmail", "Curiass", "Leather Armor", "Bokken", "Punch Dagger", "Spear", "Saber", "Wakizashi", "Katana"}},
      {{6, 6}, find, sealed_entrances()},
    }},
    {{"Crypt"}, {.giver = Giver::necronus, .relics = {"Skull"}}, {
      {{2, 3}, monster, {"Bug", "Mole", "Bat", "Puss", "Snake", "Toad", "Monkey", "Worm", "Scorpion", "Cat", "Wolf",
          "Leech", "Shroom", "Tarantella", "Mutant", "Mummy", "Creeper", "Lurker"}},
      {{4, 5}, find, tomb_containers()},
      {{6, 6}, find, tomb_supplies()},
      {{7, 8}, find, sealed_entrances()},
    }},
    {{"Dwelling"}, {.giver = Giver::necronus, .relics = {"Coin"}}, {
      {{2, 2}, monster, village_monsters()},
      {{3, 4}, find, {"Bag", "Backpack", "Wooden Crate", "Chest Box", "Chest", "Coffin", "Occultic Container", "Urn",
          "Victim"}},
      {{5, 5}, find, {"Tools", "First Aid Kit", "Rad-pill", "Antidote", "Mushroom", "Canteen", "Fortune Cookie", "Book",
          "Memory Disk", "Chainmail", "Curiass", "Leather Armor", "Bokken", "Spear", "Saber", "Machete", "Wakizashi",
          "Katana"}},
    }},
    {{"Fort"}, {.giver = Giver::necronus, .relics = {"Scroll", "Coin"}}, {
      {{2, 3}, monster, {"Bug", "Mole", "Bat", "Toad", "Hound", "Monkey", "Worm", "Scorpion", "Cat", "Brute", "Drake",
          "Rex", "Wolf", "Shroom", "Tarantella", "Mutant", "Creeper"}},
      {{4, 5}, find, {"Bag", "Backpack", "Duffle Bag", "Drop Bag", "Wooden Crate", "Chest Box", "Chest", "Footlocker",
          "Military Box", "Heavy Military Box", "Ammunition Box", "Heavy Ammunition Box", "Military Crate",
          "Heavy Military Crate", "Safe", "Coffin", "Sarcophagus", "Urn", "Victim", "Tools", "Mushroom", "Canteen",
          "Book", "Saber"}},
      {{6, 6}, find, {"Wooden Door", "Sealed Entrance", "Heavy Sealed Entrance"}},
    }},
    {{"Rubble"}, {.giver = Giver::necronus, .relics = {"Coin"}}, {
      {{2, 3}, monster, {"Bug", "Mole", "Puss", "Snake", "Toad", "Monkey", "Scorpion", "Cat", "Wolf", "Mutant",
          "Creeper"}},
      {{4, 5}, find, {"Bag", "Backpack", "Chest Box", "Chest", "Coffin", "Sarcophagus", "Occultic Container", "Urn",
          "Victim", "Book", "Mushroom"}},
    }},
    {{"Ruins"}, {.giver = Giver::necronus, .relics = {"Coin"}}, {
      {{2, 3}, monster, {"Bug", "Mole", "Bat", "Puss", "Snake", "Toad", "Scorpion", "Brute", "Shroom", "Tarantella",
          "Mutant", "Creeper"}},
      {{4, 5}, find, {"Bag", "Backpack", "Chest Box", "Chest", "Coffin", "Occultic Container", "Urn", "Victim", "Book",
          "Mushroom"}},
      {{6, 6}, find, {"Sealed Entrance"}},
    }},
    {{"Dome"}, {.giver = Giver::necronus, .relics = {"Coin"}}, {
      {{2, 3}, monster, {"Fly", "Snake", "Toad", "Hound", "Monkey", "Pig", "Worm", "Scorpion", "Mutant", "Creeper"}},
      {{4, 5}, find, shrine_containers()},
      {{6, 6}, find, shrine_offerings()},
      {{7, 7}, find, {"Sealed Entrance"}},
    }},
    {{"Sanctuary"}, {.giver = Giver::necronus, .relics = {"Scroll"}}, {
      {{2, 3}, monster, {"Fly", "Snake", "Hound", "Monkey", "Mutant", "Creeper"}},
      {{4, 5}, find, shrine_containers()},
      {{6, 6}, find, shrine_offerings()},
    }},
    {{"Temple"}, {.giver = Giver::necronus, .relics = {"Scroll"}}, {
      {{2, 3}, monster, {"Fly", "Snake", "Toad", "Monkey", "Worm", "Mutant", "Creeper"}},
      {{4, 5}, find, shrine_containers()},
      {{6, 6}, find, shrine_offerings()},
      {{7, 7}, find, sealed_entrances()},
    }},
    {{"Tomb"}, {.giver = Giver::necronus, .relics = {"Skull"}}, {
      {{2, 3}, monster, {"Bug", "Mole", "Bat", "Puss", "Snake", "Toad", "Monkey", "Worm", "Scorpion", "Cat", "Shroom",
          "Tarantella", "Mutant", "Mummy", "Creeper", "Lurker"}},
      {{4, 5}, find, tomb_containers()},
      {{6, 6}, find, tomb_supplies()},
      {{7, 9}, find, sealed_entrances()},
    }},
    {{"Huts"}, {.giver = Giver::necronus, .relics = {"Coin"}}, {
      {{2, 2}, monster, village_monsters()},
      {{3, 3}, find, {"Bag", "Backpack", "Wooden Crate", "Chest Box", "Chest", "Coffin", "Occultic Container", "Urn",
          "Victim", "Tools", "First Aid Kit", "Rad-pill", "Antidote", "Mushroom", "Canteen", "Fortune Cookie", "Book",
          "Memory Disk", "Chainmail", "Curiass", "Leather Armor", "Bokken", "Spear", "Saber", "Machete", "Wakizashi",
          "Katana"}},
    }},
    {{"Forum"}, {.giver = Giver::necronus, .relics = {"Coin"}}, {
      {{2, 2}, monster, {"Vine", "Bird", "Bug", "Mole", "Fly", "Puss", "Snake", "Toad", "Owl", "Hound", "Monkey", "Cat",
          "Wolf", "Mutant", "Creeper"}},
      {{3, 4}, find, {"Bag", "Backpack", "Chest Box", "Chest", "Coffin", "Sarcophagus", "Occultic Container", "Urn",
          "Victim", "Mushroom", "Book"}},
    }},
  };
  // clang-format on
}

}  // namespace orvane::pools
