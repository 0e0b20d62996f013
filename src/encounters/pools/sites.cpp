/*
 * Builds a table of ten places, each row holding a list of names, a braced set of traits and an
 * ordered list of groups. A group joins a pair of numbers, low then high, to a kind and to the
 * pool of names that belongs to that pair. Where two places offer the same names, a file-local
 * helper builds the pool and both rows call it; the other pools are written out in the row or come
 * from helpers such as strong_doors(), which vehicles() calls too. sites() keeps no statics, so
 * each call puts the table together again.
 */
#include "encounters/pools/places.h"

namespace orvane::pools {
namespace {

// clang-format off
Pool cave_containers() {
  // Cave and Lair share this pool on different numbers. Cave gives 2 and 3 to monsters, so its
  // containers sit on {4, 4}; Lair gives monsters only 2, so the same containers sit on {3, 3}. A
  // name added here reaches both places, while Mine and Manhole write out container lists of their
  // own and stay as they are.
  return {"Bag", "Backpack", "Duffle Bag", "Drop Bag", "Doctors Bag", "Chest Box", "Chest", "Ammunition Box",
          "Military Crate", "Victim"};
}

// Fills the last group of both Cave and Lair, directly after cave_containers(): number 5 in Cave
// and number 4 in Lair. If either place gets another number for containers, the pair for this pool
// has to move up with it, or the two groups overlap. The monsters of the two places are not
// shared: the nine in Lair also stand in Cave's longer list, so a renamed monster has to be
// changed in both rows.
Pool cave_supplies() {
  return {"9mm", ".45 ACP", "12-gauge", "7.62 cal.", ".50 cal.", "40mm Gr.", "Rocket", "Grenade", "Power Cell",
          "Fuel Can", "Large Fuel Can", "Tools", "First Aid Kit", "Rad-pill", "Antidote", "Dog Food", "Mushroom",
          "Girl Scout Cookies", "Water Bottle", "Canteen", "Soda Bottle", "Fortune Cookie"};
}

// Shared by Trench and Tunnel Complex, which differ in how many numbers they give it rather than
// in the names: {2, 2} in Trench against {2, 3} in Tunnel Complex. To make monsters take up more
// of one place, widen its pair and shift the group after it; editing this list changes both
// places.
Pool trench_monsters() {
  return {"Roach", "Bug", "Mole", "Puss", "Snake", "Monkey", "Pig", "Worm", "Scorpion", "Komodo", "Mutant"};
}

// The second and last group of Trench, on {3, 4}, and of Tunnel Complex, on {4, 6}. Unlike
// cave_containers(), it has the heavy boxes and crates but no Duffle Bag, Doctors Bag or chests,
// so the two pools can't stand in for each other.
Pool trench_containers() {
  return {"Bag", "Backpack", "Drop Bag", "Lunch Box", "Military Box", "Heavy Military Box", "Ammunition Box",
          "Heavy Ammunition Box", "Military Crate", "Heavy Military Crate", "Victim"};
}
// clang-format on

}  // namespace

std::vector<LocationBlock> sites() {
  using enum GroupKind;
  // clang-format off
  return {
    {{"Trash"}, {}, {
      {{2, 5}, monster, vermin()},
      {{6, 8}, find, {"Uniform", "Fencing Jacket", "Field Jacket", "Camo Jacket", "Poncho", "Camo Suit", "Hazmat Suit",
          "Leather Jacket", "Leather Coat", "Studded Jacket", "Fireman Jacket", "Riot Gear", "Security Vest",
          "Ballistic Vest", "Metal Armor", "Combat Armor", "Battle Armor", "Power Armor", "Testla Armor",
          "Bushido Armor", "Chainmail", "Curiass", "Leather Armor", "Mystery Armor", "Vent Suit", "Astro Suit",
          "Amp Suit", "Hazmat Armor", "Brass Knuckle", "Baton", "Spade", "Bokken", "Baseball Bat", "Crowbar",
          "Sledgehammer", "Knife", "Punch Dagger", "Combat Knife", "Trench Knife", "Spear", "Pickaxe", "Axe", "Saber",
          "Machete", "Wakizashi", "Katana", "Cattle Prod", "Chainsaw", "Turbo Glove", "Power Glove", "Power Spear",
          "Pistol", "Revolver", "Auto Revolver", "Blaster", "Power Pistol", "Auto Pistol", "Assault Pistol",
          "Sawed-off Shotgun", "Lever Rifle", "Bolt Rifle", "Semi Rifle", "Clip Rifle", "Machine Pistol",
          "Submachine Gun", "Assault Rifle", "Machine Rifle", "Combat Shotgun", "Antitank Rifle", "Machine Gun",
          "Heavy Machine Gun", "Flamethrower", "Grenade Pistol", "Grenade Rifle", "Assault Launcher",
          "Grenade Launcher", "Bazooka", "Heavy Launcher", "Zapper", "Raygun", "Testla Pistol", "Phaser Rifle",
          "Plasma Rifle", "Laser Rifle", "Laser Cannon", "Proton Pack", "9mm", ".45 ACP", "12-gauge", "7.62 cal.",
          ".50 cal.", "40mm Gr.", "Rocket", "Grenade", "Power Cell", "Fuel Can", "Large Fuel Can", "Tools",
          "First Aid Kit", "Rad-pill", "Antidote", "Dog Food", "Lard", "Peanuts", "Patee", "Corn", "Burger", "Mushroom",
          "Ramen Noodles", "Cereal", "Girl Scout Cookies", "Chocolate Bar", "Gum", "Water Bottle", "Canteen",
          "Soda Bottle", "Fusion Ice Cream", "Fortune Cookie", "Documents", "Newspaper", "Book", "Memory Disk"}},
    }},
    {{"Junkyard"}, {.relics = {"Game Boy", "Neural Net CPU", "Lava Lamp"}}, {
      {{2, 4}, monster, {"Vine", "Bug", "Mole", "Fly", "Puss", "Snake", "Monkey", "Mantis", "Pig", "Scorpion", "Cat",
          "Brute", "Robot", "Protocol", "Slave", "Electron", "Corpronator", "Security", "Destroyer", "Tarantella",
          "Mutant"}},
      {{5, 6}, find, {"Briefcase", "Suitcase", "Trunk", "Bag", "Backpack", "Duffle Bag", "Drop Bag", "Toolbox",
          "Doctors Bag", "Cooler", "Picnic Basket", "Lunch Box", "Wooden Crate", "Shipping Crate", "Chest Box", "Chest",
          "Military Box", "Heavy Military Box", "Ammunition Box", "Heavy Ammunition Box", "Military Crate",
          "Heavy Military Crate", "Trash Can", "Vending Machine", "Electronic Vending Machine", "Coffin", "Victim",
          "Memory Disk", "Power Cell", "Fuel Can", "Large Fuel Can", "Tools", "Dog Food"}},
    }},
    {{"Graveyard"}, {.giver = Giver::necronus, .relics = {"Skull"}}, {
      {{2, 3}, monster, {"Vine", "Mole", "Fly", "Bat", "Puss", "Snake", "Hound", "Worm", "Wolf", "Leech", "Mutant",
          "Creeper"}},
      {{4, 4}, find, {"Bag", "Backpack", "Duffle Bag", "Drop Bag", "Wooden Crate", "Shipping Crate", "Chest Box",
          "Chest", "Occultic Container", "Tools", "Mushroom", "Water Bottle", "Canteen", "Spade", "Crowbar", "Pickaxe",
          "Revolver", "Auto Revolver", "Sawed-off Shotgun", "Lever Rifle"}},
      {{5, 6}, find, {"Coffin", "Victim"}},
    }},
    {{"Bunker Complex"}, {.relics = {"Water Chip", "Neural Net CPU"}}, {
      {{2, 3}, monster, {"Roach", "Mole", "Monkey", "Protocol", "Slave", "Electron", "Security", "Destroyer"}},
      {{4, 5}, find, {"Briefcase", "Toolbox", "Doctors Bag", "Lunch Box", "Footlocker", "Folding Desk", "Military Box",
          "Heavy Military Box", "Ammunition Box", "Heavy Ammunition Box", "Military Crate", "Heavy Military Crate",
          "Military Drawer", "Refrigerator", "Oven", "Microwave Oven", "Computer", "Desk", "File Cabinet",
          "File Drawer", "Document Cabinet", "Notery Cabinet", "Tools Cabinet", "Parts Cabinet", "Locker", "Trash Can",
          "Fire Safety Cabinet", "Medicine Cabinet", "Vending Machine", "Electronic Vending Machine", "Safe Box",
          "Safe", "Electronic Safe", "Victim"}},
      {{6, 6}, find, {"9mm", ".45 ACP", "12-gauge", "7.62 cal.", ".50 cal.", "40mm Gr.", "Rocket", "Grenade",
          "Power Cell", "Fuel Can", "Large Fuel Can", "Tools", "First Aid Kit", "Rad-pill", "Antidote", "Documents",
          "Newspaper", "Book", "Memory Disk", "Field Jacket", "Camo Jacket", "Poncho", "Camo Suit", "Hazmat Suit",
          "Leather Coat", "Fireman Jacket", "Riot Gear", "Security Vest", "Ballistic Vest", "Metal Armor",
          "Combat Armor", "Battle Armor", "Power Armor", "Testla Armor", "Vent Suit", "Astro Suit", "Amp Suit",
          "Hazmat Armor", "Brass Knuckle", "Baton", "Spade", "Crowbar", "Sledgehammer", "Combat Knife", "Trench Knife",
          "Pickaxe", "Axe", "Saber", "Cattle Prod", "Chainsaw", "Turbo Glove", "Power Glove", "Pistol", "Revolver",
          "Auto Revolver", "Blaster", "Power Pistol", "Auto Pistol", "Assault Pistol", "Sawed-off Shotgun",
          "Lever Rifle", "Bolt Rifle", "Semi Rifle", "Clip Rifle", "Machine Pistol", "Submachine Gun", "Assault Rifle",
          "Machine Rifle", "Combat Shotgun", "Antitank Rifle", "Machine Gun", "Heavy Machine Gun", "Flamethrower",
          "Grenade Pistol", "Grenade Rifle", "Assault Launcher", "Grenade Launcher", "Bazooka", "Heavy Launcher",
          "Zapper", "Raygun", "Testla Pistol", "Phaser Rifle", "Plasma Rifle", "Laser Rifle", "Laser Cannon"}},
      {{7, 8}, find, strong_doors()},
    }},
    {{"Cave"}, {.relics = {"Drake Egg"}}, {
      {{2, 3}, monster, {"Mole", "Bat", "Toad", "Hound", "Monkey", "Scorpion", "Komodo", "Cat", "Brute", "Drake", "Rex",
          "Wolf", "Bigfoot", "Shroom", "Tarantella", "Mutant", "Creeper"}},
      {{4, 4}, find, cave_containers()},
      {{5, 5}, find, cave_supplies()},
    }},
    {{"Lair"}, {.relics = {"Drake Egg"}}, {
      {{2, 2}, monster, {"Komodo", "Cat", "Brute", "Drake", "Rex", "Wolf", "Bigfoot", "Mutant", "Creeper"}},
      {{3, 3}, find, cave_containers()},
      {{4, 4}, find, cave_supplies()},
    }},
    {{"Manhole"}, {}, {
      {{2, 2}, monster, {"Roach", "Mole", "Fly", "Bat", "Puss", "Toad", "Monkey", "Crab", "Worm", "Gator", "Rex",
          "Leech", "Shroom", "Mutant", "Creeper"}},
      {{3, 4}, find, {"Bag", "Backpack", "Duffle Bag", "Drop Bag", "Toolbox", "Cooler", "Lunch Box", "Wooden Crate",
          "Shipping Crate", "Chest Box", "Chest", "Victim"}},
    }},
    {{"Mine"}, {.relics = {"Drake Egg"}}, {
      {{2, 3}, monster, {"Mole", "Bat", "Puss", "Snake", "Monkey", "Mantis", "Worm", "Scorpion", "Komodo", "Cat",
          "Brute", "Drake", "Bigfoot", "Shroom", "Mutant", "Creeper"}},
      {{4, 5}, find, {"Bag", "Backpack", "Duffle Bag", "Drop Bag", "Toolbox", "Cooler", "Lunch Box", "Wooden Crate",
          "Shipping Crate", "Chest Box", "Chest", "Coffin", "Victim", "Pickaxe"}},
    }},
    {{"Trench"}, {}, {
      {{2, 2}, monster, trench_monsters()},
      {{3, 4}, find, trench_containers()},
    }},
    {{"Tunnel Complex"}, {}, {
      {{2, 3}, monster, trench_monsters()},
      {{4, 6}, find, trench_containers()},
    }},
  };
  // clang-format on
}

}  // namespace orvane::pools
