/*
 * Builds the encounter table for vehicles, from Car to Train Cart, in nineteen rows. A row gives
 * one or more names, then its traits, then groups that tie a pair of numbers to monsters or finds.
 * The usual plan is monsters on 2 to 3, mostly containers on 4 to 6 and mostly loose items on 7 to
 * 8, so the rows can be compared group by group. Pools that two rows have in common come from the
 * file-local helpers, which return a new Pool by value on each call; everything else is spelled
 * out in its row and is edited there alone.
 */
#include "encounters/pools/places.h"

namespace orvane::pools {
namespace {

// clang-format off
Pool camper_containers() {
  // The {4, 6} group of both RV and Camper. Those two rows are close to twins, yet only this pool
  // is shared, so a change to their other groups has to be made twice. They differ in a few names:
  // RV lists Plague where Camper lists Mutant, RV has a Chainsaw among its loose items where
  // Camper has Wakizashi and Katana, and RV alone of the two has Divine Book among its relics.
  // Besides containers the pool holds Book, Newspaper, Documents and Memory Disk, so don't assume
  // that each name on 4 to 6 is something to open.
  return {"Briefcase", "Suitcase", "Bag", "Backpack", "Duffle Bag", "Toolbox", "Picnic Basket", "Cooler",
          "Large Fuel Can", "Footlocker", "Hamper", "Laundry Machine", "Refrigerator", "Oven", "Microwave Oven",
          "Trash Can", "Medicine Cabinet", "Ammunition Box", "Heavy Ammunition Box", "Military Crate",
          "Heavy Military Crate", "Computer", "Book", "Newspaper", "Documents", "Memory Disk", "Victim"};
}

// Shared by Train and Train Cart, though not on the same numbers. Train has a fourth group,
// strong_doors() on {8, 9}, and makes room for it by cutting its containers to {4, 5}, which puts
// these supplies on {6, 7}. Train Cart has no doors and keeps the usual plan, with containers on
// {4, 6} and these on {7, 8}. Number 6 therefore means supplies in a Train but containers in a
// Train Cart, while 7 means supplies in both. Train is also the one row in this table that reaches
// 9; the others end at 8.
Pool train_supplies() {
  // This is the only pool the two train rows have in common; their monsters and containers are
  // written out twice. The thirty container names of Train Cart all appear in Train, which adds
  // Tools Cabinet, Parts Cabinet, Tools Drawer, Computer and both vending machines for thirty-six.
  // Each has fifteen monsters, thirteen of them the same: Train has Wasp and Leech where Train
  // Cart has Gator and Brute. A rename in those lists must be made in both rows, and one made here
  // reaches both at once.
  return {"Tools", "Water Bottle", "Soda Bottle", "Dog Food", "Peanuts", "Girl Scout Cookies", "Chocolate Bar", "Gum",
          "First Aid Kit", "Rad-pill", "Antidote", "Field Jacket", "Leather Jacket", "Studded Jacket", "Baseball Bat",
          "Sledgehammer", "Wakizashi", "Katana", "Crowbar", "Axe", "Power Cell", "Fuel Can"};
}

// Supplies the {2, 3} group of Bus and School Bus. The finds of those two rows are separate lists,
// and School Bus has the shorter ones: seven names on 4 to 6 against nineteen for Bus. School Bus
// also carries relics, while Bus leaves its traits empty. A monster added here turns up in both
// rows, so one meant for just one of them needs a list written out in that row, as the other
// vehicles have.
Pool bus_monsters() {
  // Double Decker Bus does not call this helper. Its row spells out the same sixteen monsters in
  // another order, with Robot ahead of Leech instead of at the end. An edit here therefore leaves
  // that row unchanged, and a monster meant for every bus has to be added in both places. Calling
  // the helper from that row would keep the set of names but change their order, which matters to
  // whatever picks a name by its position.
  return {"Bird", "Mole", "Snake", "Puss", "Bat", "Hound", "Brute", "Roach", "Scorpion", "Wasp", "Mantis", "Mutant",
          "Leech", "Fly", "Monkey", "Robot"};
}
// clang-format on

}  // namespace

std::vector<LocationBlock> vehicles() {
  using enum GroupKind;
  // clang-format off
  return {
    {{"Car"}, {}, {
      {{2, 3}, monster, {"Bird", "Snake", "Puss", "Hound", "Roach", "Bug", "Scorpion", "Wasp", "Mantis", "Tarantella",
          "Mutant", "Leech", "Fly", "Monkey"}},
      {{4, 6}, find, {"Briefcase", "Suitcase", "Bag", "Backpack", "Duffle Bag", "Toolbox", "Doctors Bag", "Lunch Box",
          "Picnic Basket", "Cooler", "Large Fuel Can", "Newspaper", "Victim"}},
      {{7, 8}, find, {"Tools", "Water Bottle", "Soda Bottle", "Dog Food", "Peanuts", "Burger", "Cereal",
          "Girl Scout Cookies", "Chocolate Bar", "Gum", "First Aid Kit", "Rad-pill", "Antidote", "Brass Knuckle",
          "Baseball Bat", "Knife", "Crowbar", "Axe", "Power Cell", "Fuel Can", "Punch Dagger", "Pickaxe", "Bokken"}},
    }},
    {{"Sports Car"}, {}, {
      {{2, 3}, monster, {"Bird", "Snake", "Puss", "Hound", "Roach", "Bug", "Scorpion", "Wasp", "Mantis", "Mutant",
          "Leech", "Fly", "Monkey"}},
      {{4, 6}, find, {"Briefcase", "Suitcase", "Bag", "Backpack", "Toolbox", "Large Fuel Can", "Newspaper", "Victim"}},
      {{7, 8}, find, {"Briefcase", "Suitcase", "Bag", "Backpack", "Toolbox", "Large Fuel Can", "Tools", "Water Bottle",
          "Soda Bottle", "Girl Scout Cookies", "Chocolate Bar", "First Aid Kit", "Rad-pill", "Antidote",
          "Leather Jacket", "Brass Knuckle", "Baseball Bat", "Knife", "Combat Knife", "Wakizashi", "Katana", "Crowbar",
          "Cattle Prod", "9mm", ".45 ACP", "Power Cell", "Fuel Can", "Pistol", "Revolver", "Auto Pistol",
          "Punch Dagger", "Bokken"}},
    }},
    {{"Station Wagon"}, {.relics = {"Magic Card", "Toilet Paper"}}, {
      {{2, 3}, monster, {"Bird", "Mole", "Snake", "Hound", "Brute", "Gator", "Wasp", "Mantis", "Mutant", "Leech", "Fly",
          "Monkey"}},
      {{4, 6}, find, {"Suitcase", "Trunk", "Bag", "Backpack", "Duffle Bag", "Toolbox", "Lunch Box", "Picnic Basket",
          "Cooler", "Large Fuel Can", "Ammunition Box", "Heavy Ammunition Box", "Military Crate",
          "Heavy Military Crate", "Book", "Newspaper", "Victim"}},
      {{7, 8}, find, {"Tools", "Water Bottle", "Soda Bottle", "Dog Food", "Peanuts", "Girl Scout Cookies",
          "Chocolate Bar", "Gum", "First Aid Kit", "Rad-pill", "Antidote", "Field Jacket", "Camo Jacket",
          "Baseball Bat", "Knife", "Crowbar", "Axe", "Power Cell", "Fuel Can", "Punch Dagger", "Pickaxe", "Bokken"}},
    }},
    {{"Pickup"}, {}, {
      {{2, 3}, monster, {"Bird", "Mole", "Snake", "Hound", "Brute", "Komodo", "Wasp", "Mantis", "Mutant", "Wolf", "Fly",
          "Monkey"}},
      {{4, 6}, find, {"Suitcase", "Trunk", "Bag", "Backpack", "Duffle Bag", "Toolbox", "Lunch Box", "Picnic Basket",
          "Cooler", "Large Fuel Can", "Ammunition Box", "Military Crate", "Book", "Newspaper", "Victim"}},
      {{7, 8}, find, {"Tools", "Water Bottle", "Soda Bottle", "Dog Food", "Peanuts", "Girl Scout Cookies",
          "Chocolate Bar", "Gum", "First Aid Kit", "Rad-pill", "Antidote", "Field Jacket", "Camo Jacket",
          "Baseball Bat", "Knife", "Crowbar", "Axe", "Power Cell", "Fuel Can", "Punch Dagger", "Pickaxe",
          "Sledgehammer"}},
    }},
    {{"Truck"}, {}, {
      {{2, 3}, monster, {"Bird", "Mole", "Snake", "Hound", "Brute", "Gator", "Wasp", "Mantis", "Mutant", "Wolf", "Fly",
          "Monkey"}},
      {{4, 6}, find, {"Bag", "Backpack", "Toolbox", "Lunch Box", "Cooler", "Large Fuel Can", "Fuel Can",
          "Ammunition Box", "Military Crate", "Newspaper", "Victim"}},
      {{7, 8}, find, {"Tools", "Water Bottle", "Soda Bottle", "Dog Food", "Peanuts", "Girl Scout Cookies",
          "Chocolate Bar", "Gum", "First Aid Kit", "Rad-pill", "Antidote", "Knife", "Crowbar", "Axe", "Power Cell",
          "Fuel Can", "Pickaxe", "Sledgehammer"}},
    }},
    {{"Tanker Truck"}, {}, {
      {{2, 3}, monster, {"Bird", "Mole", "Snake", "Hound", "Brute", "Komodo", "Wasp", "Mantis", "Mutant", "Dragoon",
          "Fly", "Monkey"}},
      {{4, 7}, find, {"Bag", "Backpack", "Duffle Bag", "Toolbox", "Lunch Box", "Newspaper", "Victim", "Tools",
          "Water Bottle", "Soda Bottle", "Dog Food", "Peanuts", "Girl Scout Cookies", "Chocolate Bar", "Gum",
          "First Aid Kit", "Rad-pill", "Antidote", "Field Jacket", "Fireman Jacket", "Baseball Bat", "Knife", "Crowbar",
          "Axe", "Power Cell", "Fuel Can", "Punch Dagger", "Pickaxe", "Sledgehammer"}},
      {{8, 8}, find, {"Large Fuel Can", "Fuel Can"}},
    }},
    {{"Ice Cream Truck"}, {}, {
      {{2, 3}, monster, {"Roach", "Mole", "Pig", "Hound", "Brute", "Gator", "Wasp", "Mantis", "Mutant", "Fly",
          "Monkey"}},
      {{4, 7}, find, {"Toolbox", "Lunch Box", "Cooler", "Large Fuel Can", "Fuel Can", "Fusion Ice Cream", "Newspaper",
          "Victim", "Peanuts", "Girl Scout Cookies", "Chocolate Bar", "Gum", "First Aid Kit", "Rad-pill", "Antidote",
          "Power Cell", "Crowbar"}},
      {{8, 8}, find, {"Fusion Ice Cream"}},
    }},
    {{"Van"}, {.relics = {"Lava Lamp"}}, {
      {{2, 3}, monster, {"Snake", "Puss", "Hound", "Brute", "Gator", "Wasp", "Mantis", "Tarantella", "Rex", "Mutant",
          "Leech", "Fly", "Monkey"}},
      {{4, 6}, find, {"Briefcase", "Suitcase", "Trunk", "Bag", "Backpack", "Duffle Bag", "Toolbox", "Lunch Box",
          "Cooler", "Large Fuel Can", "Wooden Crate", "Shipping Crate", "Newspaper", "Victim"}},
      {{7, 8}, find, {"Tools", "Water Bottle", "Canteen", "Soda Bottle", "Fusion Ice Cream", "Peanuts", "Burger",
          "Chocolate Bar", "Gum", "First Aid Kit", "Rad-pill", "Antidote", "Field Jacket", "Camo Jacket",
          "Leather Jacket", "Studded Jacket", "Brass Knuckle", "Baseball Bat", "Knife", "Machete", "Crowbar", "Axe",
          "Chainsaw", "9mm", ".45 ACP", "12-gauge", "Power Cell", "Fuel Can", "Pistol", "Revolver", "Sawed-off Shotgun",
          "Rocket", "40mm Gr.", "Flamethrower", "Grenade Pistol", "Bazooka", "Punch Dagger", "Pickaxe", "Bokken"}},
    }},
    {{"RV"}, {.relics = {"Divine Book", "Lava Lamp", "Magic Card", "Toilet Paper"}}, {
      {{2, 3}, monster, {"Mole", "Snake", "Bat", "Hound", "Pig", "Brute", "Gator", "Wasp", "Tarantella", "Rex",
          "Plague", "Leech", "Fly", "Monkey", "Toad"}},
      {{4, 6}, find, camper_containers()},
      {{7, 8}, find, {"Tools", "Water Bottle", "Canteen", "Soda Bottle", "Fusion Ice Cream", "Dog Food", "Peanuts",
          "Patee", "Corn", "Burger", "Ramen Noodles", "Cereal", "Girl Scout Cookies", "Chocolate Bar", "Gum",
          "First Aid Kit", "Rad-pill", "Antidote", "Camo Jacket", "Baseball Bat", "Knife", "Crowbar", "Axe", "Chainsaw",
          "Power Cell", "Fuel Can", "Punch Dagger", "Pickaxe", "Bokken"}},
    }},
    {{"Camper"}, {.relics = {"Lava Lamp", "Magic Card", "Toilet Paper"}}, {
      {{2, 3}, monster, {"Mole", "Snake", "Bat", "Hound", "Pig", "Brute", "Gator", "Wasp", "Tarantella", "Rex",
          "Mutant", "Leech", "Fly", "Monkey", "Toad"}},
      {{4, 6}, find, camper_containers()},
      {{7, 8}, find, {"Tools", "Water Bottle", "Canteen", "Soda Bottle", "Fusion Ice Cream", "Dog Food", "Peanuts",
          "Patee", "Corn", "Burger", "Ramen Noodles", "Cereal", "Girl Scout Cookies", "Chocolate Bar", "Gum",
          "First Aid Kit", "Rad-pill", "Antidote", "Camo Jacket", "Baseball Bat", "Knife", "Crowbar", "Axe",
          "Wakizashi", "Katana", "Power Cell", "Fuel Can", "Punch Dagger", "Pickaxe", "Bokken"}},
    }},
    {{"Ambulance"}, {.relics = {"Experimental Drug"}}, {
      {{2, 3}, monster, {"Snake", "Bat", "Gator", "Wasp", "Mantis", "Tarantella", "Protocol", "Mutant", "Plague",
          "Leech", "Fly", "Monkey", "Toad"}},
      {{4, 6}, find, {"Doctors Bag", "Cooler", "Large Fuel Can", "Medicine Cabinet", "Victim", "Proton Pack"}},
      {{7, 8}, find, {"Tools", "Water Bottle", "First Aid Kit", "Rad-pill", "Antidote", "Field Jacket", "Hazmat Suit",
          "Power Cell", "Fuel Can", "Zapper"}},
    }},
    {{"Fire Truck"}, {.relics = {"Water Chip"}}, {
      {{2, 3}, monster, {"Snake", "Puss", "Roach", "Scorpion", "Wasp", "Mutant", "Monkey"}},
      {{4, 6}, find, {"Toolbox", "Doctors Bag", "Lunch Box", "Large Fuel Can", "Wooden Crate", "Shipping Crate",
          "Chest Box", "Chest", "Victim"}},
      {{7, 8}, find, {"Tools", "Canteen", "Dog Food", "Chocolate Bar", "First Aid Kit", "Rad-pill", "Antidote",
          "Fireman Jacket", "Crowbar", "Axe", "Chainsaw"}},
    }},
    {{"Police Car"}, {}, {
      {{2, 3}, monster, {"Roach", "Security", "Destroyer", "Mutant", "Leech", "Fly", "Creeper", "Monkey", "Dragoon",
          "Komodo", "Protocol"}},
      {{4, 5}, find, {"Ammunition Box", "Heavy Ammunition Box", "Military Crate", "Book", "Newspaper", "Victim"}},
      {{6, 8}, find, {"First Aid Kit", "Rad-pill", "Antidote", "Riot Gear", "Security Vest", "Ballistic Vest", "Baton",
          "Cattle Prod", "Combat Shotgun", "Assault Rifle", "Assault Pistol", "Blaster", "Grenade Pistol", "Zapper"}},
    }},
    {{"Bus"}, {}, {
      {{2, 3}, monster, bus_monsters()},
      {{4, 6}, find, {"Briefcase", "Suitcase", "Trunk", "Bag", "Backpack", "Duffle Bag", "Toolbox", "Doctors Bag",
          "Lunch Box", "Picnic Basket", "Cooler", "Large Fuel Can", "Wooden Crate", "Shipping Crate", "Chest Box",
          "Chest", "Book", "Newspaper", "Victim"}},
      {{7, 8}, find, {"Tools", "Water Bottle", "Canteen", "Soda Bottle", "Dog Food", "Lard", "Peanuts", "Patee", "Corn",
          "Burger", "Ramen Noodles", "Cereal", "Girl Scout Cookies", "Chocolate Bar", "Gum", "First Aid Kit",
          "Rad-pill", "Antidote", "Leather Jacket", "Studded Jacket", "Baseball Bat", "Knife", "Crowbar", "Axe",
          "Chainsaw", "9mm", ".45 ACP", "Power Cell", "Fuel Can", "Pistol", "Revolver", "Lever Rifle", "Punch Dagger",
          "Pickaxe", "Bokken"}},
    }},
    {{"Double Decker Bus"}, {}, {
      {{2, 3}, monster, {"Bird", "Mole", "Snake", "Puss", "Bat", "Hound", "Brute", "Roach", "Scorpion", "Wasp",
          "Mantis", "Mutant", "Robot", "Leech", "Fly", "Monkey"}},
      {{4, 6}, find, {"Briefcase", "Suitcase", "Trunk", "Bag", "Backpack", "Duffle Bag", "Toolbox", "Doctors Bag",
          "Lunch Box", "Cooler", "Large Fuel Can", "Book", "Newspaper", "Victim"}},
      {{7, 8}, find, {"Tools", "Water Bottle", "Canteen", "Soda Bottle", "Dog Food", "Lard", "Peanuts", "Patee", "Corn",
          "Burger", "Ramen Noodles", "Cereal", "Girl Scout Cookies", "Chocolate Bar", "Gum", "First Aid Kit",
          "Rad-pill", "Antidote", "Leather Jacket", "Studded Jacket", "Brass Knuckle", "Baseball Bat", "Knife",
          "Punch Dagger"}},
    }},
    {{"School Bus"}, {.relics = {"Teddy Bear", "Game Boy", "Experimental Drug", "Magic Card"}}, {
      {{2, 3}, monster, bus_monsters()},
      {{4, 6}, find, {"Briefcase", "Bag", "Backpack", "Lunch Box", "Large Fuel Can", "Book", "Victim"}},
      {{7, 8}, find, {"Tools", "Water Bottle", "Soda Bottle", "Peanuts", "Patee", "Cereal", "Girl Scout Cookies",
          "Chocolate Bar", "Gum", "First Aid Kit", "Rad-pill", "Antidote", "Leather Jacket", "Studded Jacket",
          "Brass Knuckle", "Baseball Bat", "Knife"}},
    }},
    {{"Tank", "APC"}, {}, {
      {{2, 3}, monster, {"Mole", "Snake", "Brute", "Roach", "Wasp", "Tarantella", "Security", "Mutant", "Fly",
          "Monkey"}},
      {{4, 6}, find, {"Toolbox", "Large Fuel Can", "Military Box", "Heavy Military Box", "Ammunition Box",
          "Heavy Ammunition Box", "Military Crate", "Heavy Military Crate", "Victim"}},
      {{7, 8}, find, {"Tools", "Canteen", "Soda Bottle", "Burger", "Gum", "First Aid Kit", "Rad-pill", "Antidote",
          "Power Cell", "Fuel Can"}},
    }},
    {{"Train"}, {.relics = {"Magic Card", "Toilet Paper"}}, {
      {{2, 3}, monster, {"Mole", "Snake", "Bat", "Owl", "Roach", "Bug", "Scorpion", "Wasp", "Slave", "Mutant", "Plague",
          "Fly", "Monkey", "Leech", "Electron"}},
      {{4, 5}, find, {"Briefcase", "Suitcase", "Trunk", "Bag", "Backpack", "Duffle Bag", "Drop Bag", "Toolbox",
          "Doctors Bag", "Lunch Box", "Cooler", "Large Fuel Can", "Wooden Crate", "Shipping Crate", "Chest Box",
          "Chest", "Tools Cabinet", "Parts Cabinet", "Tools Drawer", "Trash Can", "Fire Safety Cabinet",
          "Medicine Cabinet", "Vending Machine", "Safe", "Military Box", "Heavy Military Box", "Ammunition Box",
          "Heavy Ammunition Box", "Military Crate", "Heavy Military Crate", "Electronic Safe", "Computer", "Book",
          "Newspaper", "Electronic Vending Machine", "Victim"}},
      {{6, 7}, find, train_supplies()},
      {{8, 9}, find, strong_doors()},
    }},
    {{"Train Cart"}, {}, {
      {{2, 3}, monster, {"Mole", "Snake", "Bat", "Owl", "Roach", "Bug", "Scorpion", "Gator", "Slave", "Mutant",
          "Plague", "Fly", "Monkey", "Brute", "Electron"}},
      {{4, 6}, find, {"Briefcase", "Suitcase", "Trunk", "Bag", "Backpack", "Duffle Bag", "Drop Bag", "Toolbox",
          "Doctors Bag", "Lunch Box", "Cooler", "Large Fuel Can", "Wooden Crate", "Shipping Crate", "Chest Box",
          "Chest", "Trash Can", "Fire Safety Cabinet", "Medicine Cabinet", "Safe", "Military Box", "Heavy Military Box",
          "Ammunition Box", "Heavy Ammunition Box", "Military Crate", "Heavy Military Crate", "Electronic Safe", "Book",
          "Newspaper", "Victim"}},
      {{7, 8}, find, train_supplies()},
    }},
  };
  // clang-format on
}

}  // namespace orvane::pools
