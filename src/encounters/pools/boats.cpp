/*
 * Builds the blocks for boats and ships. Each block joins one or more IDs with a slot for the
 * lowest rolls and with groups that split the rest between monsters, finds and, in the last two
 * blocks, doors. No slot here names a relic, so its rolls have a single result, the card Looted.
 * The patrol ship's doors come from a pool in the shared header, where a change also alters the
 * other places that use it.
 */
#include "encounters/pools/places.h"

namespace orvane::pools {

// The rowing boat widens its slot to 3, so its groups begin at 4: of a roll from 1 to 8, the
// values 1 to 3 show Looted, 4 and 5 a monster, and 6 to 8 a find. The two numbers have to move
// together, because a search tests the slot's own number only for zero and takes the border from
// the first group's low end. The other blocks keep the default slot on 1. The patrol ship's roll
// ends at 7, so each of its two doors has 1/7 times 1/2, or 1 chance in 14, before its check.
std::vector<LocationBlock> boats() {
  using enum GroupKind;
  // clang-format off
  return {
    {{"Rowing Boat"}, {.values = 3}, {
      {{4, 5}, monster, {"Bird", "Snake", "Gator", "Roach", "Bug", "Crab", "Monkey", "Toad"}},
      {{6, 8}, find, {"Duffle Bag", "Lunch Box", "Picnic Basket", "Cooler", "Wooden Crate", "Shipping Crate",
          "Chest Box", "Chest", "Soda Bottle", "Patee", "First Aid Kit", "Rad-pill", "Antidote", "Camo Jacket",
          "Hazmat Suit", "Leather Jacket", "Knife", "Combat Knife", "Spear", "Machete", "Punch Dagger"}},
    }},
    {{"Fishing Boat"}, {}, {
      {{2, 3}, monster, {"Bird", "Snake", "Puss", "Gator", "Wasp", "Rex", "Mutant", "Plague", "Crab", "Monkey", "Toad",
          "Leech"}},
      {{4, 6}, find, {"Trunk", "Duffle Bag", "Toolbox", "Lunch Box", "Cooler", "Large Fuel Can", "Wooden Crate",
          "Shipping Crate", "Chest Box", "Chest", "Military Box", "Ammunition Box", "Military Crate", "Victim"}},
      {{7, 8}, find, {"Tools", "Water Bottle", "Soda Bottle", "Patee", "First Aid Kit", "Rad-pill", "Antidote",
          "Field Jacket", "Camo Jacket", "Hazmat Suit", "Leather Jacket", "Knife", "Combat Knife", "Spear", "Machete",
          "Crowbar", "Axe", "Power Cell", "Fuel Can", "Punch Dagger"}},
    }},
    {{"Ship", "Ship Wreckage"}, {}, {
      {{2, 3}, monster, {"Bird", "Mole", "Bat", "Crab", "Hound", "Brute", "Gator", "Scorpion", "Wasp", "Tarantella",
          "Slave", "Rex", "Mutant", "Plague", "Monkey", "Toad", "Leech", "Electron"}},
      {{4, 5}, find, {"Trunk", "Backpack", "Duffle Bag", "Toolbox", "Doctors Bag", "Lunch Box", "Cooler",
          "Large Fuel Can", "Wooden Crate", "Shipping Crate", "Chest Box", "Chest", "Storage Trunk", "Bureau",
          "Cabinet", "Cupboard Cabinet", "Desk", "File Cabinet", "File Drawer", "Document Cabinet", "Tools Cabinet",
          "Parts Cabinet", "Tools Drawer", "Trash Can", "Fire Safety Cabinet", "Medicine Cabinet", "Vending Machine",
          "Safe", "Military Box", "Heavy Military Box", "Ammunition Box", "Heavy Ammunition Box", "Military Crate",
          "Heavy Military Crate", "Electronic Safe", "Computer", "Electronic Vending Machine", "Victim"}},
      {{6, 7}, find, {"Tools", "Water Bottle", "Canteen", "Soda Bottle", "Patee", "First Aid Kit", "Rad-pill",
          "Antidote", "Field Jacket", "Camo Jacket", "Hazmat Suit", "Leather Jacket", "Studded Jacket",
          "Fireman Jacket", "Brass Knuckle", "Sledgehammer", "Knife", "Spear", "Machete", "Wakizashi", "Katana",
          "Crowbar", "Axe", "Cattle Prod", "Power Cell", "Fuel Can", "Punch Dagger", "Pickaxe"}},
      {{8, 9}, find, {"Metal Door"}},
    }},
    {{"Patrol Ship"}, {}, {
      {{2, 3}, monster, {"Bat", "Toad", "Monkey", "Crab", "Worm", "Rex", "Protocol", "Electron", "Security", "Shroom",
          "Mutant"}},
      {{4, 5}, find, {"Duffle Bag", "Toolbox", "Lunch Box", "Footlocker", "Folding Desk", "Military Box",
          "Heavy Military Box", "Ammunition Box", "Heavy Ammunition Box", "Military Crate", "Heavy Military Crate",
          "Military Drawer", "Computer", "File Drawer", "Tools Cabinet", "Parts Cabinet", "Trash Can",
          "Fire Safety Cabinet", "Medicine Cabinet", "Safe", "Electronic Safe", "Victim"}},
      {{6, 6}, find, {"9mm", ".45 ACP", "12-gauge", "7.62 cal.", ".50 cal.", "40mm Gr.", "Rocket", "Grenade",
          "Power Cell", "Fuel Can", "Large Fuel Can", "Tools", "First Aid Kit", "Rad-pill", "Antidote", "Documents",
          "Newspaper", "Book", "Memory Disk", "Field Jacket", "Camo Jacket", "Poncho", "Ballistic Vest", "Vent Suit"}},
      {{7, 7}, find, strong_doors()},
    }},
  };
  // clang-format on
}

}  // namespace orvane::pools
