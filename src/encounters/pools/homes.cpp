/*
 * Builds the blocks for camps, houses and lodgings, from a tent to a farm. A search rolls from 1
 * to the highest value of the last group, which is 7 for the tent, camp, resting spot and farm and
 * 9 for the others, and the lowest rolls belong to the slot. Helpers hold the pools that two or
 * three blocks use in full, while near copies are spelled out in their own block. A change to a
 * helper therefore misses some places whose lists look much the same.
 */
#include "encounters/pools/places.h"

namespace orvane::pools {
namespace {

// clang-format off
Pool camp_monsters() {
  // Used by the tent and the camp. The resting spot lists these eleven and seven more, so a given
  // one is rarer there: 2/7 times 1/18 against 2/7 times 1/11.
  return {"Bird", "Snake", "Puss", "Owl", "Hound", "Bigfoot", "Mutant", "Fly", "Monkey", "Dragoon", "Komodo"};
}

// Goes to three blocks, which between them cover the house, mansion, apartment building, hotel and
// motel.
Pool house_monsters() {
  // Sixteen entries on two of nine values give each monster 2/9 times 1/16, or 1 chance in 72. The
  // shack's own list is this one without Leech and Komodo.
  return {"Bird", "Snake", "Puss", "Bat", "Hound", "Brute", "Roach", "Wasp", "Mantis", "Tarantella", "Mutant", "Leech",
          "Fly", "Monkey", "Komodo", "Robot"};
}

// The house block gives this pool two values and the hotel only one, so the same card is half as
// likely in a hotel: 1 in 234 attempts against 1 in 117.
Pool house_supplies() {
  // The motel repeats these 26 cards and adds a Punch Dagger, and the shack adds a Pickaxe as
  // well. An item meant for those places too has to be entered in their lists.
  return {"Tools", "Water Bottle", "Soda Bottle", "Dog Food", "Lard", "Peanuts", "Patee", "Corn", "Ramen Noodles",
          "Cereal", "Girl Scout Cookies", "Chocolate Bar", "Gum", "First Aid Kit", "Rad-pill", "Antidote",
          "Leather Jacket", "Studded Jacket", "Baseball Bat", "Sledgehammer", "Knife", "Crowbar", "Axe", "Chainsaw",
          "Power Cell", "Fuel Can"};
}

// Serves the hotel and the motel, on the values 4 and 5 in both. Unlike the list of the house
// block, it also holds luggage and ammunition.
Pool hotel_containers() {
  // Victim and Computer are drawn as finds like the rest and face the same check. Each of the 33
  // entries has 2/9 times 1/33.
  return {"Briefcase", "Suitcase", "Trunk", "Bag", "Backpack", "Duffle Bag", "Storage Trunk", "Bureau", "Cabinet",
          "Cupboard Cabinet", "Dresser", "Wardrobe", "Bedside Drawer", "Hamper", "Laundry Machine", "Kitchen Cabinet",
          "Kitchen Cupboard", "Refrigerator", "Oven", "Microwave Oven", "Trash Can", "Safe", "Ammunition Box",
          "Heavy Ammunition Box", "Military Crate", "Heavy Military Crate", "Electronic Safe", "Computer",
          "File Cabinet", "File Drawer", "Notery Cabinet", "Document Cabinet", "Victim"};
}
// clang-format on

}  // namespace

// Where a slot sets both fields, values has to come before relics, since C++ wants designated
// fields in the order of their declaration. The shack's slot covers 1 and 2, so its groups begin
// at 3. Those rolls show Magic Card or Toilet Paper, without a check, while the bunker's mission
// names that relic and its key item is not yet set; otherwise they show Looted. Toilet Paper
// stands in six blocks, so each of them can yield it. The hotel gives its door three values of
// nine, the motel two.
std::vector<LocationBlock> homes() {
  using enum GroupKind;
  // clang-format off
  return {
    {{"Tent"}, {.relics = {"Toilet Paper"}}, {
      {{2, 3}, monster, camp_monsters()},
      {{4, 5}, find, {"Bag", "Backpack", "Duffle Bag", "Victim"}},
      {{6, 7}, find, {"Canteen", "Dog Food", "Lard", "Peanuts", "Patee", "Corn", "Burger", "Ramen Noodles", "Cereal",
          "Girl Scout Cookies", "Chocolate Bar", "Gum", "First Aid Kit", "Rad-pill", "Antidote", "Field Jacket",
          "Camo Jacket", "Leather Jacket", "Brass Knuckle", "Combat Knife", "Machete", "12-gauge", "7.62 cal.",
          "Bolt Rifle", "Semi Rifle", "Assault Rifle", "Combat Shotgun", "Punch Dagger", "Pickaxe"}},
    }},
    {{"Camp"}, {.relics = {"Lava Lamp", "Magic Card", "Toilet Paper"}}, {
      {{2, 3}, monster, camp_monsters()},
      {{4, 6}, find, {"Suitcase", "Picnic Basket", "Cooler", "Large Fuel Can", "Wooden Crate", "Shipping Crate",
          "Chest Box", "Chest", "Footlocker", "Folding Desk", "Military Box", "Heavy Military Box", "Ammunition Box",
          "Heavy Ammunition Box", "Military Crate", "Heavy Military Crate", "Storage Trunk", "Cabinet",
          "Cupboard Cabinet", "Hamper", "Trash Can", "Vending Machine", "Computer", "Electronic Vending Machine",
          "Victim"}},
      {{7, 7}, find, {"Water Bottle", "Canteen", "Soda Bottle", "Fusion Ice Cream", "Dog Food", "Lard", "Peanuts",
          "Patee", "Corn", "Burger", "Ramen Noodles", "Cereal", "Girl Scout Cookies", "Chocolate Bar", "Gum",
          "First Aid Kit", "Rad-pill", "Antidote", "Baseball Bat", "Spear"}},
    }},
    {{"Resting Spot"}, {}, {
      {{2, 3}, monster, {"Vine", "Bird", "Mole", "Snake", "Puss", "Owl", "Hound", "Pig", "Brute", "Bug", "Scorpion",
          "Wasp", "Bigfoot", "Mutant", "Fly", "Monkey", "Dragoon", "Komodo"}},
      {{4, 6}, find, {"Bag", "Backpack", "Duffle Bag", "Lunch Box", "Picnic Basket", "Cooler", "Large Fuel Can",
          "Wooden Crate", "Shipping Crate", "Trash Can", "Victim"}},
      {{7, 7}, find, {"Water Bottle", "Canteen", "Soda Bottle", "Dog Food", "Peanuts", "Patee", "Burger", "Cereal",
          "Girl Scout Cookies", "Chocolate Bar", "Gum", "First Aid Kit", "Rad-pill", "Antidote", "Brass Knuckle",
          "Baseball Bat", "Knife", "Combat Knife", "Spear", "Punch Dagger"}},
    }},
    {{"Shack"}, {.values = 2, .relics = {"Magic Card", "Toilet Paper"}}, {
      {{3, 4}, monster, {"Bird", "Snake", "Puss", "Bat", "Hound", "Brute", "Roach", "Wasp", "Mantis", "Tarantella",
          "Mutant", "Fly", "Monkey", "Robot"}},
      {{5, 5}, find, {"Storage Trunk", "Bureau", "Cabinet", "Cupboard Cabinet", "Dresser", "Wardrobe", "Bedside Drawer",
          "Trash Can", "Safe", "Tools", "Electronic Safe", "Computer", "File Cabinet", "File Drawer", "Footlocker",
          "Military Box", "Heavy Military Box", "Ammunition Box", "Heavy Ammunition Box", "Military Crate",
          "Heavy Military Crate", "Victim"}},
      {{6, 7}, find, {"Tools", "Water Bottle", "Soda Bottle", "Dog Food", "Lard", "Peanuts", "Patee", "Corn",
          "Ramen Noodles", "Cereal", "Girl Scout Cookies", "Chocolate Bar", "Gum", "First Aid Kit", "Rad-pill",
          "Antidote", "Leather Jacket", "Studded Jacket", "Baseball Bat", "Sledgehammer", "Knife", "Crowbar", "Axe",
          "Chainsaw", "Power Cell", "Fuel Can", "Punch Dagger", "Pickaxe"}},
      {{8, 9}, find, {"Wooden Door"}},
    }},
    {{"House", "Mansion", "Apartment Building"}, {.relics = {"Teddy Bear", "Game Boy", "Lava Lamp", "Toilet Paper"}}, {
      {{2, 3}, monster, house_monsters()},
      {{4, 5}, find, {"Storage Trunk", "Bureau", "Cabinet", "Cupboard Cabinet", "Dresser", "Wardrobe", "Bedside Drawer",
          "Hamper", "Laundry Machine", "Kitchen Cabinet", "Kitchen Cupboard", "Refrigerator", "Oven", "Microwave Oven",
          "Trash Can", "Safe", "Electronic Safe", "Computer", "File Cabinet", "File Drawer", "Victim"}},
      {{6, 7}, find, house_supplies()},
      {{8, 9}, find, {"Wooden Door"}},
    }},
    {{"Hotel"}, {.relics = {"Divine Book", "Toilet Paper"}}, {
      {{2, 3}, monster, house_monsters()},
      {{4, 5}, find, hotel_containers()},
      {{6, 6}, find, house_supplies()},
      {{7, 9}, find, {"Wooden Door"}},
    }},
    {{"Motel"}, {.relics = {"Divine Book", "Toilet Paper"}}, {
      {{2, 3}, monster, house_monsters()},
      {{4, 5}, find, hotel_containers()},
      {{6, 7}, find, {"Tools", "Water Bottle", "Soda Bottle", "Dog Food", "Lard", "Peanuts", "Patee", "Corn",
          "Ramen Noodles", "Cereal", "Girl Scout Cookies", "Chocolate Bar", "Gum", "First Aid Kit", "Rad-pill",
          "Antidote", "Leather Jacket", "Studded Jacket", "Baseball Bat", "Sledgehammer", "Knife", "Crowbar", "Axe",
          "Chainsaw", "Power Cell", "Fuel Can", "Punch Dagger"}},
      {{8, 9}, find, {"Wooden Door"}},
    }},
    {{"Farm"}, {}, {
      {{2, 3}, monster, {"Vine", "Bird", "Mole", "Fly", "Monkey", "Pig", "Wolf", "Shroom", "Mutant", "Creeper"}},
      {{4, 5}, find, {"Suitcase", "Trunk", "Bag", "Backpack", "Duffle Bag", "Wooden Crate", "Shipping Crate",
          "Chest Box", "Chest", "Storage Trunk", "Cabinet", "Cupboard Cabinet", "Dresser", "Wardrobe", "Bedside Drawer",
          "Kitchen Cabinet", "Kitchen Cupboard", "Urn", "Victim"}},
      {{6, 6}, find, {"Fuel Can", "Large Fuel Can", "Tools", "First Aid Kit", "Rad-pill", "Antidote", "Dog Food",
          "Lard", "Peanuts", "Patee", "Corn", "Mushroom", "Ramen Noodles", "Cereal", "Girl Scout Cookies",
          "Chocolate Bar", "Water Bottle", "Canteen", "Soda Bottle", "Fortune Cookie", "Camo Jacket", "Poncho",
          "Leather Jacket", "Leather Coat", "Spade", "Crowbar", "Sledgehammer", "Knife", "Pickaxe", "Axe", "Machete",
          "Revolver", "Sawed-off Shotgun", "Lever Rifle"}},
      {{7, 7}, find, {"Wooden Door"}},
    }},
  };
  // clang-format on
}

}  // namespace orvane::pools
