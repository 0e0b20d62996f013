/*
 * Builds the encounter table for fifteen commercial and industrial locations, from shopping mall
 * to bank. Every block opens with one monster group and continues with find groups, which usually
 * run from containers through loose goods to doors. Lists shared by exactly two locations here
 * live in local functions, and plain_doors(), all_doors() and vermin() come in through places.h.
 * Lists that differ even by one name are written out in the block itself, so similar locations do
 * not automatically change together. shops() assembles everything afresh on each call and holds no
 * state.
 */
#include "encounters/pools/places.h"

namespace orvane::pools {
namespace {

// clang-format off
Pool bar_monsters() {
  // Bar and Saloon share these fifteen monsters at {2, 3}. To make the two differ, give one of
  // them an inline list as most other blocks do, since a change here alters both.
  return {"Snake", "Puss", "Bat", "Hound", "Brute", "Roach", "Wasp", "Tarantella", "Bigfoot", "Mutant", "Leech", "Fly",
          "Toad", "Monkey", "Robot"};
}

// Fills {6, 7} for Bar and Saloon. With bar_monsters() it makes those two blocks alike except for
// their relics and containers: Bar adds Lava Lamp to the relics, and its container list has
// Electronic Safe, Computer, File Cabinet and File Drawer on top of the fifteen names that Saloon
// uses.
Pool bar_supplies() {
  // Food, medicine, clothing, ammunition and weapons sit in one flat list with no weight or
  // category attached, so nothing in this pool ties an ammunition entry such as 9mm to a gun such
  // as Pistol.
  return {"Tools", "Water Bottle", "Soda Bottle", "Peanuts", "First Aid Kit", "Rad-pill", "Antidote", "Leather Jacket",
          "Studded Jacket", "Brass Knuckle", "Baton", "Knife", "9mm", ".45 ACP", "12-gauge", "Power Cell", "Pistol",
          "Revolver", "Auto Pistol", "Sawed-off Shotgun", "Combat Shotgun", "Turbo Glove", "Punch Dagger"};
}

// Used by Drive-In and Mini Market at {2, 3}. Two more locations come within one name of it but
// carry their own lists: Diner has the same names without Toad, 13 instead of 14, and Super Market
// has them all plus Corpronator, which makes 15.
Pool roadside_monsters() {
  // A monster meant for all four of those locations has to be added here and also in the Diner and
  // Super Market lists.
  return {"Bird", "Hound", "Pig", "Roach", "Wasp", "Tarantella", "Bigfoot", "Mutant", "Leech", "Fly", "Toad", "Monkey",
          "Robot", "Protocol"};
}

// Shared by Mini Market and Super Market at {4, 5}. Together with market_food() and plain_doors()
// it makes their find groups identical, so the two locations differ just in their name and in the
// one extra monster of Super Market.
Pool market_containers() {
  // Bags and luggage are absent, unlike in the Cafee, Bar and Gas Station lists. Refrigerator and
  // Microwave Oven are here but Oven is not, whereas Drive-In, Diner and Gas Station list all
  // three.
  return {"Wooden Crate", "Shipping Crate", "Refrigerator", "Microwave Oven", "Desk", "Locker", "Trash Can",
          "Fire Safety Cabinet", "Medicine Cabinet", "Vending Machine", "Safe", "Electronic Safe", "Computer",
          "File Cabinet", "File Drawer", "Electronic Vending Machine", "Victim"};
}

// Fills {6, 7} for Mini Market and Super Market, directly after market_containers().
Pool market_food() {
  // The first seventeen names, up to Antidote, are the same as the whole Cafee goods list in the
  // same order, and Power Cell and Fortune Cookie come on top. Cafee holds its own copy, so a new
  // food meant for all three places goes into both lists.
  return {"Water Bottle", "Soda Bottle", "Fusion Ice Cream", "Dog Food", "Lard", "Peanuts", "Patee", "Corn", "Burger",
          "Ramen Noodles", "Cereal", "Girl Scout Cookies", "Chocolate Bar", "Gum", "First Aid Kit", "Rad-pill",
          "Antidote", "Power Cell", "Fortune Cookie"};
}

// Factory and Electronic Shop use the same pool under different ranges. Factory gives it {4, 5}
// and leaves {6, 7} to its goods, while Electronic Shop gives it {4, 6} and leaves its goods just
// {7, 7}. The range belongs to the group in shops(), not to the pool, so each location can be
// adjusted there without touching this list.
Pool workshop_containers() {
  // Gun Store repeats many of these names but mixes them with loose goods such as Tools, Canteen
  // and Burger in its own {4, 6} group, so it does not follow changes made here.
  return {"Lunch Box", "Cooler", "Large Fuel Can", "Wooden Crate", "Shipping Crate", "Desk", "Tools Cabinet",
          "Parts Cabinet", "Tools Drawer", "Locker", "Trash Can", "Fire Safety Cabinet", "Medicine Cabinet",
          "Vending Machine", "Safe", "Electronic Safe", "Computer", "File Cabinet", "File Drawer", "Document Cabinet",
          "Electronic Vending Machine", "Victim"};
}
// clang-format on

}  // namespace

// No block names a giver, so that field takes its default. Drive-In and Gun Store have no relics
// either, but their empty braces must stay: they hold the second position, and without them the
// group list would be matched to the wrong member. Ranges again start at 2 and run on without gap
// or overlap, to 7 for Cinema, 8 for Oil Rig and Bank, and 9 elsewhere. Bank is the one block that
// splits differently at the start, with vermin() at {2, 2} and goods at {3, 3} before its
// containers at {4, 6}. Cinema has no door group.
std::vector<LocationBlock> shops() {
  using enum GroupKind;
  // clang-format off
  return {
    {{"Shopping Mall"}, {.relics = {"Teddy Bear", "Game Boy", "Lava Lamp", "Magic Card", "Toilet Paper"}}, {
      {{2, 3}, monster, {"Vine", "Snake", "Puss", "Bat", "Hound", "Pig", "Brute", "Gator", "Roach", "Scorpion", "Wasp",
          "Mantis", "Tarantella", "Protocol", "Mutant", "Leech", "Fly", "Toad", "Dragoon", "Monkey", "Komodo",
          "Corpronator", "Protocol"}},
      {{4, 5}, find, {"Wooden Crate", "Shipping Crate", "Chest Box", "Chest", "Footlocker", "Storage Trunk",
          "Laundry Machine", "Refrigerator", "Oven", "Microwave Oven", "Desk", "Tools Cabinet", "Locker", "Trash Can",
          "Fire Safety Cabinet", "Medicine Cabinet", "Vending Machine", "Safe", "Electronic Safe", "Computer",
          "File Cabinet", "File Drawer", "Notery Cabinet", "Document Cabinet", "Electronic Vending Machine", "Victim"}},
      {{6, 7}, find, {"Tools", "Water Bottle", "Canteen", "Soda Bottle", "Fusion Ice Cream", "Dog Food", "Lard",
          "Peanuts", "Patee", "Corn", "Burger", "Ramen Noodles", "Cereal", "Girl Scout Cookies", "Chocolate Bar", "Gum",
          "First Aid Kit", "Rad-pill", "Antidote", "Field Jacket", "Camo Jacket", "Hazmat Suit", "Leather Jacket",
          "Studded Jacket", "Fireman Jacket", "Baseball Bat", "Sledgehammer", "Knife", "Combat Knife", "Machete",
          "Wakizashi", "Katana", "Crowbar", "Axe", "Cattle Prod", "Chainsaw", "9mm", ".45 ACP", "12-gauge", "7.62 cal.",
          "Power Cell", "Fuel Can", "Pistol", "Revolver", "Lever Rifle", "Bolt Rifle", "Semi Rifle", "Auto Pistol",
          "Submachine Gun", "Assault Rifle", "Sawed-off Shotgun", "Combat Shotgun", "Pickaxe", "Bokken"}},
      {{8, 9}, find, plain_doors()},
    }},
    {{"Cafee"}, {.relics = {"Magic Card", "Toilet Paper"}}, {
      {{2, 3}, monster, {"Bat", "Hound", "Pig", "Brute", "Gator", "Roach", "Wasp", "Tarantella", "Protocol", "Mutant",
          "Leech", "Fly", "Monkey", "Robot"}},
      {{4, 5}, find, {"Briefcase", "Suitcase", "Bag", "Backpack", "Duffle Bag", "Lunch Box", "Picnic Basket",
          "Wooden Crate", "Shipping Crate", "Trash Can", "Fire Safety Cabinet", "Medicine Cabinet", "Vending Machine",
          "Safe", "Electronic Safe", "Computer", "File Cabinet", "File Drawer", "Document Cabinet",
          "Electronic Vending Machine", "Victim"}},
      {{6, 7}, find, {"Water Bottle", "Soda Bottle", "Fusion Ice Cream", "Dog Food", "Lard", "Peanuts", "Patee", "Corn",
          "Burger", "Ramen Noodles", "Cereal", "Girl Scout Cookies", "Chocolate Bar", "Gum", "First Aid Kit",
          "Rad-pill", "Antidote"}},
      {{8, 9}, find, {"Wooden Door"}},
    }},
    {{"Bar"}, {.relics = {"Lava Lamp", "Magic Card", "Toilet Paper"}}, {
      {{2, 3}, monster, bar_monsters()},
      {{4, 5}, find, {"Briefcase", "Suitcase", "Bag", "Backpack", "Duffle Bag", "Cooler", "Wooden Crate",
          "Shipping Crate", "Trash Can", "Fire Safety Cabinet", "Medicine Cabinet", "Vending Machine", "Safe",
          "Electronic Safe", "Computer", "File Cabinet", "File Drawer", "Electronic Vending Machine", "Victim"}},
      {{6, 7}, find, bar_supplies()},
      {{8, 9}, find, {"Wooden Door"}},
    }},
    {{"Saloon"}, {.relics = {"Magic Card", "Toilet Paper"}}, {
      {{2, 3}, monster, bar_monsters()},
      {{4, 5}, find, {"Briefcase", "Suitcase", "Bag", "Backpack", "Duffle Bag", "Cooler", "Wooden Crate",
          "Shipping Crate", "Trash Can", "Fire Safety Cabinet", "Medicine Cabinet", "Vending Machine", "Safe",
          "Electronic Vending Machine", "Victim"}},
      {{6, 7}, find, bar_supplies()},
      {{8, 9}, find, {"Wooden Door"}},
    }},
    {{"Cinema"}, {.relics = {"Toilet Paper"}}, {
      {{2, 3}, monster, {"Vine", "Bird", "Mole", "Owl", "Pig", "Bug", "Scorpion", "Wasp", "Mutant", "Monkey", "Robot"}},
      {{4, 6}, find, {"Bag", "Backpack", "Lunch Box", "Cooler", "Large Fuel Can", "Wooden Crate", "Shipping Crate",
          "Chest Box", "Chest", "Trash Can", "Vending Machine", "Electronic Vending Machine", "Victim"}},
      {{7, 7}, find, {"Water Bottle", "Canteen", "Soda Bottle", "Peanuts", "Burger", "Girl Scout Cookies",
          "Chocolate Bar", "Gum", "First Aid Kit", "Rad-pill", "Antidote", "Brass Knuckle", "Knife", "Axe",
          "Power Cell"}},
    }},
    {{"Drive-In"}, {}, {
      {{2, 3}, monster, roadside_monsters()},
      {{4, 5}, find, {"Lunch Box", "Picnic Basket", "Cooler", "Large Fuel Can", "Wooden Crate", "Shipping Crate",
          "Refrigerator", "Oven", "Microwave Oven", "Locker", "Trash Can", "Fire Safety Cabinet", "Medicine Cabinet",
          "Vending Machine", "Safe", "Electronic Safe", "Computer", "File Cabinet", "File Drawer",
          "Electronic Vending Machine", "Victim"}},
      {{6, 7}, find, {"Water Bottle", "Soda Bottle", "Fusion Ice Cream", "Burger", "First Aid Kit", "Rad-pill",
          "Antidote", "Leather Jacket", "Studded Jacket", "Power Cell", "Fuel Can"}},
      {{8, 9}, find, plain_doors()},
    }},
    {{"Diner"}, {.relics = {"Magic Card", "Toilet Paper"}}, {
      {{2, 3}, monster, {"Bird", "Hound", "Pig", "Roach", "Wasp", "Tarantella", "Bigfoot", "Mutant", "Leech", "Fly",
          "Monkey", "Robot", "Protocol"}},
      {{4, 5}, find, {"Briefcase", "Trunk", "Bag", "Backpack", "Cooler", "Wooden Crate", "Shipping Crate",
          "Refrigerator", "Oven", "Microwave Oven", "Locker", "Trash Can", "Fire Safety Cabinet", "Medicine Cabinet",
          "Vending Machine", "Safe", "Electronic Safe", "Computer", "File Cabinet", "File Drawer",
          "Electronic Vending Machine", "Victim"}},
      {{6, 7}, find, {"Water Bottle", "Soda Bottle", "Fusion Ice Cream", "Burger", "First Aid Kit", "Rad-pill",
          "Antidote", "Leather Jacket", "Studded Jacket", "Power Cell", "Fuel Can", "Fortune Cookie"}},
      {{8, 9}, find, plain_doors()},
    }},
    {{"Mini Market"}, {.relics = {"Toilet Paper"}}, {
      {{2, 3}, monster, roadside_monsters()},
      {{4, 5}, find, market_containers()},
      {{6, 7}, find, market_food()},
      {{8, 9}, find, plain_doors()},
    }},
    {{"Super Market"}, {.relics = {"Toilet Paper"}}, {
      {{2, 3}, monster, {"Bird", "Hound", "Pig", "Roach", "Wasp", "Tarantella", "Bigfoot", "Mutant", "Leech", "Fly",
          "Toad", "Monkey", "Robot", "Corpronator", "Protocol"}},
      {{4, 5}, find, market_containers()},
      {{6, 7}, find, market_food()},
      {{8, 9}, find, plain_doors()},
    }},
    {{"Gas Station"}, {.relics = {"Lava Lamp", "Toilet Paper"}}, {
      {{2, 3}, monster, {"Snake", "Puss", "Bat", "Hound", "Pig", "Brute", "Roach", "Wasp", "Tarantella", "Protocol",
          "Mutant", "Plague", "Leech", "Fly", "Toad", "Monkey", "Robot", "Electron"}},
      {{4, 5}, find, {"Briefcase", "Suitcase", "Bag", "Backpack", "Duffle Bag", "Picnic Basket", "Cooler",
          "Large Fuel Can", "Wooden Crate", "Shipping Crate", "Refrigerator", "Oven", "Microwave Oven", "Locker",
          "Trash Can", "Fire Safety Cabinet", "Medicine Cabinet", "Vending Machine", "Safe", "Electronic Safe",
          "Computer", "File Cabinet", "File Drawer", "Document Cabinet", "Electronic Vending Machine", "Victim"}},
      {{6, 7}, find, {"Tools", "Water Bottle", "Soda Bottle", "Fusion Ice Cream", "Dog Food", "Lard", "Peanuts",
          "Patee", "Corn", "Burger", "Ramen Noodles", "Cereal", "Girl Scout Cookies", "Chocolate Bar", "Gum",
          "First Aid Kit", "Rad-pill", "Antidote", "Baseball Bat", "Sledgehammer", "Crowbar", "Axe", "Power Cell",
          "Fuel Can", "Flamethrower"}},
      {{8, 9}, find, plain_doors()},
    }},
    {{"Oil Rig"}, {.relics = {"Drake Egg"}}, {
      {{2, 3}, monster, {"Mutant", "Plague", "Leech", "Toad"}},
      {{4, 6}, find, {"Large Fuel Can", "Wooden Crate", "Shipping Crate", "Trash Can", "Fire Safety Cabinet",
          "Medicine Cabinet", "Vending Machine", "Fuel Can", "Electronic Vending Machine", "Victim"}},
      {{7, 8}, find, {"Metal Door"}},
    }},
    {{"Factory"}, {.relics = {"Neural Net CPU", "Water Chip", "Plutonium Charge", "Toilet Paper"}}, {
      {{2, 3}, monster, {"Bat", "Wasp", "Tarantella", "Slave", "Mutant", "Leech", "Fly", "Toad", "Monkey", "Protocol",
          "Electron"}},
      {{4, 5}, find, workshop_containers()},
      {{6, 7}, find, {"Tools", "Water Bottle", "Soda Bottle", "First Aid Kit", "Rad-pill", "Antidote", "Hazmat Suit",
          "Leather Jacket", "Studded Jacket", "Sledgehammer", "Crowbar", "Axe", "Power Cell", "Fuel Can", "Power Glove",
          "Zapper", "Raygun", "Plasma Rifle", "Laser Rifle", "Flamethrower", "Testla Pistol"}},
      {{8, 9}, find, all_doors()},
    }},
    {{"Gun Store"}, {}, {
      {{2, 3}, monster, {"Mole", "Snake", "Puss", "Bat", "Roach", "Scorpion", "Wasp", "Tarantella", "Security",
          "Mutant", "Fly", "Monkey", "Robot"}},
      {{4, 6}, find, {"Toolbox", "Lunch Box", "Large Fuel Can", "Desk", "Tools Cabinet", "Parts Cabinet",
          "Tools Drawer", "Trash Can", "Fire Safety Cabinet", "Medicine Cabinet", "Safe", "Tools", "Canteen",
          "Soda Bottle", "Burger", "First Aid Kit", "Rad-pill", "Antidote", "Electronic Safe", "Computer",
          "File Cabinet", "File Drawer", "Document Cabinet", "Victim"}},
      {{7, 7}, find, {"Footlocker", "Military Box", "Heavy Military Box", "Ammunition Box", "Heavy Ammunition Box",
          "Military Crate", "Heavy Military Crate", "Power Cell", "Fuel Can"}},
      {{8, 9}, find, plain_doors()},
    }},
    {{"Electronic Shop"}, {.relics = {"Neural Net CPU", "Water Chip", "Game Boy", "Lava Lamp"}}, {
      {{2, 3}, monster, {"Bat", "Wasp", "Tarantella", "Slave", "Mutant", "Fly", "Monkey", "Robot", "Electron",
          "Protocol"}},
      {{4, 6}, find, workshop_containers()},
      {{7, 7}, find, {"Tools", "Water Bottle", "Soda Bottle", "First Aid Kit", "Rad-pill", "Antidote", "Hazmat Suit",
          "Leather Jacket", "Studded Jacket", "Sledgehammer", "Crowbar", "Axe", "Power Cell", "Fuel Can", "Zapper",
          "Raygun", "Plasma Rifle", "Laser Rifle", "Power Glove", "Cattle Prod", "Power Cell", "Testla Pistol"}},
      {{8, 9}, find, all_doors()},
    }},
    {{"Bank"}, {.relics = {"Neural Net CPU", "Game Boy"}}, {
      {{2, 2}, monster, vermin()},
      {{3, 3}, find, {"Trash Can", "Fire Safety Cabinet", "Medicine Cabinet", "Water Bottle", "Soda Bottle", "Peanuts",
          "Girl Scout Cookies", "Chocolate Bar", "Gum", "First Aid Kit", "Rad-pill", "Antidote", "Riot Gear",
          "Security Vest", "Baton", "Cattle Prod", "9mm", ".45 ACP", "12-gauge", "Pistol", "Revolver", "Submachine Gun",
          "Combat Shotgun"}},
      {{4, 6}, find, {"Briefcase", "Suitcase", "Desk", "File Cabinet", "File Drawer", "Document Cabinet",
          "Notery Cabinet", "Safe", "Electronic Safe", "Documents", "Newspaper", "Book", "Computer", "Victim"}},
      {{7, 8}, find, {"Wooden Door", "Security Door"}},
    }},
  };
  // clang-format on
}

}  // namespace orvane::pools
