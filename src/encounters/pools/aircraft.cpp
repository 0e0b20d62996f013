/*
 * Builds the blocks for planes, helicopters and spacecraft: the IDs of each craft, its special
 * slot and its groups of cards. The first roll of a search picks the slot or a group, the second
 * picks one entry of that group's pool, and the card then faces the check that its kind calls for.
 * Some pools that several craft have in common come from helpers, while the others are written out
 * in the table. Every call builds new lists, and the gathered encounter table keeps the result, so
 * a search does not come back here.
 */
#include "encounters/pools/places.h"

namespace orvane::pools {
namespace {

// clang-format off
Pool airfield_monsters() {
  // Shared by the cargo plane and the recon, transport and fighter copters, so a change here
  // reaches all four; the plain helicopter has a list of its own. In each of the four the group
  // owns the values 2 and 3 of a roll from 1 to 8. With twelve entries, one given monster is drawn
  // in 2/8 times 1/12, or 1 in 48 attempts, before its check.
  return {"Snake", "Owl", "Hound", "Brute", "Scorpion", "Wasp", "Mantis", "Tarantella", "Security", "Mutant", "Fly",
          "Monkey"};
}

// Loose items for the recon and transport copters, where they own the values 7 and 8. The fighter
// copter spells out the same eleven cards and adds a Leather Jacket, a Combat Knife, a Wakizashi
// and a Zapper. An item added here does not reach that list, so a change meant for all three
// copters has to be made in both places.
Pool copter_supplies() {
  // Each card is listed once, so each has the same chance: 2/8 times 1/11, or 1 in 44 attempts. A
  // second Fuel Can would have 2 chances in 12 within the group and leave the others 1 in 12. The
  // position matters only when testing is on, as the entry number of an accepted first draw is
  // then recorded: a 9 stands for the Antidote.
  return {"Tools", "Canteen", "Soda Bottle", "Burger", "Chocolate Bar", "Gum", "First Aid Kit", "Rad-pill", "Antidote",
          "Power Cell", "Fuel Can"};
}

// One pool of food, medicine, papers, gear and weapons for the pod and the station. Both give it
// the value 5 alone, yet the odds differ, because the pod's roll ends at 5 and the station's at 7:
// 1 in 5 attempts against 1 in 7. The UFO has its own list of loose items, on the value 4 and
// without food.
Pool space_gear() {
  // With thirty entries, one given card has 1/5 times 1/30, or 1 chance in 150, in the pod and 1
  // in 210 in the station. Each entry added thins out the rest, medicine included. The pool must
  // never be empty, because the second roll runs from 1 to its size, and the result less one is
  // the index: an 8 takes index 7, the Mushroom.
  return {"Power Cell", "Tools", "First Aid Kit", "Rad-pill", "Antidote", "Peanuts", "Burger", "Mushroom",
          "Ramen Noodles", "Cereal", "Girl Scout Cookies", "Chocolate Bar", "Gum", "Water Bottle", "Canteen",
          "Soda Bottle", "Fusion Ice Cream", "Fortune Cookie", "Documents", "Newspaper", "Book", "Memory Disk",
          "Astro Suit", "Crowbar", "Cattle Prod", "Turbo Glove", "Zapper", "Testla Pistol", "Phaser Rifle",
          "Laser Cannon"};
}
// clang-format on

}  // namespace

// Empty braces do not close the slot: they take its defaults, so a 1 shows Looted. A slot with
// relics first offers the one that the bunker's mission still wants. The groups must stand in
// rising order, since a search compares the roll only with each upper end and takes its range from
// the outer values. On the airplane that is 1 to 9: a 7 passes the ends 3 and 5 and stops at the
// loose items. The cargo plane lists First Aid Kit, Rad-pill and Antidote twice, so each has 2
// chances in 20 within its group.
std::vector<LocationBlock> aircraft() {
  using enum GroupKind;
  // clang-format off
  return {
    {{"Airplane"}, {}, {
      {{2, 3}, monster, {"Snake", "Puss", "Bat", "Hound", "Brute", "Roach", "Scorpion", "Wasp", "Tarantella",
          "Protocol", "Mutant", "Monkey", "Electron"}},
      {{4, 5}, find, {"Briefcase", "Suitcase", "Trunk", "Bag", "Backpack", "Duffle Bag", "Drop Bag", "Toolbox",
          "Doctors Bag", "Lunch Box", "Cooler", "Large Fuel Can", "Wooden Crate", "Shipping Crate", "Chest Box",
          "Chest", "Safe", "Military Box", "Ammunition Box", "Military Crate", "Computer", "Victim"}},
      {{6, 7}, find, {"Tools", "Water Bottle", "Soda Bottle", "Peanuts", "Gum", "First Aid Kit", "Rad-pill", "Antidote",
          "Leather Jacket", "Sledgehammer", "Crowbar", "Axe", "Power Cell", "Fuel Can"}},
      {{8, 9}, find, {"Metal Door"}},
    }},
    {{"Airliner", "Airliner Wreckage"}, {.relics = {"Teddy Bear", "Game Boy", "Magic Card", "Toilet Paper"}}, {
      {{2, 3}, monster, {"Snake", "Bat", "Hound", "Gator", "Roach", "Scorpion", "Wasp", "Protocol", "Mutant", "Leech",
          "Fly", "Dragoon", "Monkey", "Komodo", "Electron"}},
      {{4, 5}, find, {"Briefcase", "Suitcase", "Trunk", "Bag", "Backpack", "Duffle Bag", "Toolbox", "Doctors Bag",
          "Lunch Box", "Large Fuel Can", "Wooden Crate", "Shipping Crate", "Chest Box", "Chest", "Medicine Cabinet",
          "Military Box", "Heavy Military Box", "Ammunition Box", "Heavy Ammunition Box", "Military Crate",
          "Heavy Military Crate", "Computer", "Book", "Newspaper", "Victim"}},
      {{6, 7}, find, {"Tools", "Water Bottle", "Soda Bottle", "Peanuts", "Patee", "Girl Scout Cookies", "Chocolate Bar",
          "Gum", "First Aid Kit", "Rad-pill", "Antidote", "Field Jacket", "Camo Jacket", "Leather Jacket",
          "Studded Jacket", "Power Cell", "Fuel Can"}},
      {{8, 9}, find, {"Metal Door"}},
    }},
    {{"Fighter Plane"}, {.relics = {"Experimental Drug"}}, {
      {{2, 3}, monster, {"Snake", "Puss", "Bug", "Scorpion", "Wasp", "Mantis", "Tarantella", "Mutant", "Monkey",
          "Toad"}},
      {{4, 5}, find, {"Bag", "Backpack", "Large Fuel Can", "Military Box", "Ammunition Box", "Military Crate",
          "Victim"}},
      {{6, 8}, find, {"Tools", "Canteen", "Peanuts", "Gum", "First Aid Kit", "Rad-pill", "Antidote", "Leather Jacket",
          "Combat Knife", "Wakizashi", "9mm", ".45 ACP", "Power Cell", "Fuel Can", "Pistol", "Revolver", "Auto Pistol",
          "Submachine Gun", "Zapper", "Punch Dagger"}},
    }},
    {{"Bomber Plane"}, {.relics = {"Plutonium Charge"}}, {
      {{2, 3}, monster, {"Mole", "Snake", "Puss", "Bat", "Hound", "Brute", "Roach", "Scorpion", "Wasp", "Tarantella",
          "Slave", "Security", "Mutant", "Monkey", "Leech", "Electron"}},
      {{4, 6}, find, {"Bag", "Backpack", "Duffle Bag", "Drop Bag", "Toolbox", "Large Fuel Can", "Military Drawer",
          "Military Box", "Heavy Military Box", "Ammunition Box", "Heavy Ammunition Box", "Military Crate",
          "Heavy Military Crate", "Computer", "Victim"}},
      {{7, 8}, find, {"Tools", "Canteen", "Soda Bottle", "Peanuts", "Burger", "Gum", "First Aid Kit", "Rad-pill",
          "Antidote", "Combat Knife", "Machete", "Wakizashi", "Crowbar", "Axe", "Power Cell", "Fuel Can",
          "Punch Dagger"}},
    }},
    {{"Transport Plane"}, {.relics = {"Toilet Paper"}}, {
      {{2, 3}, monster, {"Snake", "Puss", "Bat", "Hound", "Brute", "Gator", "Roach", "Bug", "Scorpion", "Wasp",
          "Tarantella", "Protocol", "Mutant", "Leech", "Fly", "Monkey", "Toad", "Electron"}},
      {{4, 6}, find, {"Briefcase", "Suitcase", "Trunk", "Bag", "Backpack", "Duffle Bag", "Toolbox", "Doctors Bag",
          "Large Fuel Can", "Newspaper", "Book", "Victim"}},
      {{7, 8}, find, {"Tools", "Water Bottle", "Soda Bottle", "Peanuts", "Patee", "Chocolate Bar", "Gum",
          "First Aid Kit", "Rad-pill", "Antidote", "Leather Jacket", "Studded Jacket", ".45 ACP", "Power Cell",
          "Fuel Can", "Revolver"}},
    }},
    {{"Cargo Plane"}, {}, {
      {{2, 3}, monster, airfield_monsters()},
      {{4, 7}, find, {"Briefcase", "Suitcase", "Trunk", "Bag", "Backpack", "Duffle Bag", "Drop Bag", "Toolbox",
          "Doctors Bag", "Cooler", "Picnic Basket", "Lunch Box", "Wooden Crate", "Shipping Crate", "Chest Box", "Chest",
          "Footlocker", "Military Box", "Heavy Military Box", "Ammunition Box", "Heavy Ammunition Box",
          "Military Crate", "Heavy Military Crate", "Fire Safety Cabinet", "Medicine Cabinet", "Computer", "Victim"}},
      {{8, 8}, find, {"Tools", "First Aid Kit", "Rad-pill", "Antidote", "Canteen", "Soda Bottle", "Water Bottle",
          "Burger", "Chocolate Bar", "Peanuts", "First Aid Kit", "Rad-pill", "Antidote", "Power Cell", "Fuel Can",
          "Large Fuel Can", "Documents", "Newspaper", "Book", "Memory Disk"}},
    }},
    {{"Helicopter"}, {}, {
      {{2, 3}, monster, {"Bird", "Mole", "Snake", "Puss", "Hound", "Scorpion", "Wasp", "Mantis", "Protocol", "Mutant",
          "Fly", "Monkey"}},
      {{4, 6}, find, {"Briefcase", "Bag", "Drop Bag", "Doctors Bag", "Lunch Box", "Large Fuel Can", "Newspaper",
          "Victim"}},
      {{7, 8}, find, {"Tools", "Water Bottle", "Soda Bottle", "Gum", "First Aid Kit", "Rad-pill", "Antidote",
          "Security Vest", ".45 ACP", "7.62 cal.", ".50 cal.", "Power Cell", "Fuel Can", "Revolver", "Bolt Rifle",
          "Assault Rifle", "Antitank Rifle", "Machine Gun"}},
    }},
    {{"Recon Copter"}, {}, {
      {{2, 3}, monster, airfield_monsters()},
      {{4, 6}, find, {"Drop Bag", "Toolbox", "Large Fuel Can", "Military Box", "Heavy Military Box", "Ammunition Box",
          "Heavy Ammunition Box", "Military Crate", "Heavy Military Crate", "Victim"}},
      {{7, 8}, find, copter_supplies()},
    }},
    {{"Transport Copter"}, {}, {
      {{2, 3}, monster, airfield_monsters()},
      {{4, 6}, find, {"Drop Bag", "Toolbox", "Large Fuel Can", "Military Box", "Heavy Military Box", "Ammunition Box",
          "Heavy Ammunition Box", "Military Crate", "Heavy Military Crate", "Computer", "Victim"}},
      {{7, 8}, find, copter_supplies()},
    }},
    {{"Fighter Copter"}, {}, {
      {{2, 3}, monster, airfield_monsters()},
      {{4, 6}, find, {"Toolbox", "Large Fuel Can", "Military Box", "Heavy Military Box", "Ammunition Box",
          "Heavy Ammunition Box", "Military Crate", "Heavy Military Crate", "Computer", "Victim"}},
      {{7, 8}, find, {"Tools", "Canteen", "Soda Bottle", "Burger", "Chocolate Bar", "Gum", "First Aid Kit", "Rad-pill",
          "Antidote", "Leather Jacket", "Combat Knife", "Wakizashi", "Power Cell", "Fuel Can", "Zapper"}},
    }},
    {{"Space Pod"}, {.relics = {"Game Boy"}}, {
      {{2, 2}, monster, {"Vine", "Roach", "Toad", "Monkey", "Protocol", "Shroom", "Mutant", "Plague", "Creeper",
          "Lurker"}},
      {{3, 4}, find, {"Toolbox", "Doctors Bag", "Cooler", "Lunch Box", "Victim"}},
      {{5, 5}, find, space_gear()},
    }},
    {{"Space Station"}, {.relics = {"Plutonium Charge", "Neural Net CPU"}}, {
      {{2, 3}, monster, {"Vine", "Bat", "Toad", "Monkey", "Rex", "Bigfoot", "Protocol", "Electron", "Security",
          "Shroom", "Mutant", "Creeper", "Lurker"}},
      {{4, 4}, find, {"Briefcase", "Drop Bag", "Toolbox", "Doctors Bag", "Cooler", "Picnic Basket", "Lunch Box",
          "Wooden Crate", "Shipping Crate", "Footlocker", "Folding Desk", "Military Box", "Heavy Military Box",
          "Ammunition Box", "Heavy Ammunition Box", "Military Crate", "Heavy Military Crate", "Military Drawer",
          "Kitchen Cabinet", "Kitchen Cupboard", "Refrigerator", "Oven", "Microwave Oven", "Computer", "Desk",
          "File Cabinet", "File Drawer", "Document Cabinet", "Notery Cabinet", "Tools Cabinet", "Parts Cabinet",
          "Trash Can", "Fire Safety Cabinet", "Medicine Cabinet", "Vending Machine", "Electronic Vending Machine",
          "Electronic Safe", "Victim"}},
      {{5, 5}, find, space_gear()},
      {{6, 7}, find, {"Security Door"}},
    }},
    {{"UFO"}, {}, {
      {{2, 2}, monster, {"Toad", "Monkey", "Rex", "Wolf", "Bigfoot", "Destroyer", "Mutant", "Creeper", "Lurker"}},
      {{3, 3}, find, {"Briefcase", "Bag", "Backpack", "Drop Bag", "Toolbox", "Doctors Bag", "Picnic Basket",
          "Lunch Box", "Military Box", "Heavy Military Box", "Ammunition Box", "Heavy Ammunition Box", "Military Crate",
          "Heavy Military Crate", "Medicine Cabinet", "Victim"}},
      {{4, 4}, find, {"Tools", "First Aid Kit", "Rad-pill", "Antidote", "Documents", "Memory Disk", "Hazmat Suit",
          "Battle Armor", "Power Armor", "Testla Armor", "Astro Suit", "Amp Suit", "Hazmat Armor", "Turbo Glove",
          "Power Glove", "Power Spear", "Zapper", "Raygun", "Testla Pistol", "Phaser Rifle", "Plasma Rifle",
          "Laser Rifle", "Laser Cannon"}},
      {{5, 5}, find, {"Security Door"}},
    }},
  };
  // clang-format on
}

}  // namespace orvane::pools
