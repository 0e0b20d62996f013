/*
 * Holds, as compile-time data, what belongs in each container, without any logic of its own. Small
 * arrays name cards by their ids, and the table at the end ties a container's name to one or more
 * groups, each made of a number and one of those arrays. The only function hands that table out.
 * Several arrays serve more than one row, so look for the other users before editing one. The ids
 * are plain strings, and the compiler does not notice a misspelt one.
 */
#include "effects/container_contents.h"

namespace orvane {
namespace {

using Card = std::string_view;

// clang-format off

// Bodies and rubbish

constexpr Card a_mutant[] = {"Mutant"};
// Shared by Victim and Corpse. The rounds .45 ACP, 12-gauge and 7.62 cal. stand both here and in
// body_gear, so taking one off the bodies means editing both lists.
constexpr Card body_supplies[] = {
    "Water Bottle", "Soda Bottle", "Dog Food", "Girl Scout Cookies", "Chocolate Bar", "Rad-pill", "Antidote", ".45 ACP",
    "12-gauge", "7.62 cal.", "Power Cell", "Newspaper", "Book"};
// Serves both body rows as well. Corpse consists of the supplies and this list alone, while Victim
// puts a mutant group in front of them.
constexpr Card body_gear[] = {
    ".45 ACP", "12-gauge", "7.62 cal.", "Knife", "Combat Knife", "Wakizashi", "Revolver", "Submachine Gun",
    "Sawed-off Shotgun", "Combat Shotgun", "Grenade", "Auto Revolver", "Punch Dagger"};
// The only creature list with Dogtron, Spidertron and Robot.
constexpr Card dumpster_dwellers[] = {"Roach", "Mole", "Leech", "Fly", "Dogtron", "Spidertron", "Robot", "Mutant"};
// Two cards that form a group of their own, with the same number, 1, as the nineteen cards of
// dumpster_supplies. Neither is repeated there, but Power Cell comes back in dumpster_ammunition.
constexpr Card dumpster_electronics[] = {"Power Cell", "Memory Disk"};
constexpr Card dumpster_supplies[] = {
    "Tools", "First Aid Kit", "Rad-pill", "Antidote", "Dog Food", "Peanuts", "Burger", "Ramen Noodles", "Cereal",
    "Girl Scout Cookies", "Chocolate Bar", "Water Bottle", "Canteen", "Soda Bottle", "Fusion Ice Cream",
    "Fortune Cookie", "Documents", "Newspaper", "Book"};
// Clothing and weapons without any rounds, which have a group to themselves in this row.
// body_gear, by contrast, mixes the two.
constexpr Card dumpster_gear[] = {
    "Uniform", "Camo Jacket", "Poncho", "Camo Suit", "Hazmat Suit", "Leather Jacket", "Leather Coat", "Studded Jacket",
    "Fireman Jacket", "Riot Gear", "Security Vest", "Ballistic Vest", "Metal Armor", "Combat Armor", "Battle Armor",
    "Power Armor", "Testla Armor", "Bushido Armor", "Vent Suit", "Astro Suit", "Amp Suit", "Hazmat Armor", "Crowbar",
    "Sledgehammer", "Knife", "Punch Dagger", "Combat Knife", "Trench Knife", "Pickaxe", "Axe", "Saber", "Machete",
    "Cattle Prod", "Chainsaw", "Turbo Glove", "Power Glove", "Pistol", "Revolver", "Auto Revolver", "Blaster",
    "Power Pistol", "Auto Pistol", "Assault Pistol", "Sawed-off Shotgun", "Lever Rifle", "Bolt Rifle", "Semi Rifle",
    "Clip Rifle", "Machine Pistol", "Submachine Gun", "Assault Rifle", "Machine Rifle", "Combat Shotgun",
    "Antitank Rifle", "Machine Gun", "Heavy Machine Gun", "Flamethrower", "Grenade Pistol", "Grenade Rifle",
    "Assault Launcher", "Grenade Launcher", "Bazooka", "Heavy Launcher", "Zapper", "Raygun", "Testla Pistol",
    "Phaser Rifle", "Plasma Rifle", "Laser Rifle", "Laser Cannon", "Proton Pack"};
// Grenade counts as ammunition here and is therefore left out of dumpster_gear. Large Fuel Can is
// found in just one other list, coffin_finds.
constexpr Card dumpster_ammunition[] = {
    "9mm", ".45 ACP", "12-gauge", "7.62 cal.", ".50 cal.", "40mm Gr.", "Rocket", "Grenade", "Power Cell", "Fuel Can",
    "Large Fuel Can"};

// Cases, bags, crates and chests

constexpr Card briefcase_supplies[] = {
    "Water Bottle", "Soda Bottle", "Dog Food", "Peanuts", "Patee", "Girl Scout Cookies", "Chocolate Bar",
    "First Aid Kit", "Rad-pill", "Antidote", "Documents", "Newspaper", "Book", "Memory Disk"};
// All of the Briefcase's ammunition is in this list and none among its supplies. The row has no
// creature group.
constexpr Card briefcase_gear[] = {
    "9mm", ".45 ACP", "12-gauge", "Power Cell", "Brass Knuckle", "Knife", "Combat Knife", "Wakizashi", "Pistol",
    "Revolver", "Auto Pistol", "Submachine Gun", "Sawed-off Shotgun", "Power Pistol", "Zapper", "Raygun", "Grenade",
    "Testla Pistol", "Punch Dagger"};
// trunk_vermin is these six creatures plus Wasp and Mutant. The arrays are independent, so a
// creature meant for both has to be added twice.
constexpr Card suitcase_vermin[] = {"Roach", "Bird", "Snake", "Puss", "Leech", "Shroom"};
// Clothes are filed as supplies here, and suitcase_gear is left with rounds and weapons.
constexpr Card suitcase_supplies[] = {
    "Water Bottle", "Soda Bottle", "Dog Food", "Girl Scout Cookies", "Chocolate Bar", "Rad-pill", "Antidote", ".45 ACP",
    "12-gauge", "7.62 cal.", "Power Cell", "Field Jacket", "Camo Jacket", "Hazmat Suit", "Leather Jacket",
    "Leather Coat", "Studded Jacket", "Security Vest", "Ballistic Vest", "Newspaper", "Book"};
// The three kinds of rounds repeat what suitcase_supplies already has, so removing one from the
// Suitcase takes an edit in both lists.
constexpr Card suitcase_gear[] = {
    ".45 ACP", "12-gauge", "7.62 cal.", "Knife", "Combat Knife", "Machete", "Wakizashi", "Revolver", "Lever Rifle",
    "Bolt Rifle", "Semi Rifle", "Submachine Gun", "Assault Rifle", "Sawed-off Shotgun", "Combat Shotgun", "Grenade",
    "Punch Dagger"};
constexpr Card trunk_vermin[] = {"Roach", "Wasp", "Bird", "Snake", "Puss", "Leech", "Mutant", "Shroom"};
// Clothes and vests sit among the supplies, as in the Suitcase, but there are no rounds here.
constexpr Card trunk_supplies[] = {
    "Water Bottle", "Soda Bottle", "Dog Food", "Girl Scout Cookies", "Chocolate Bar", "First Aid Kit", "Rad-pill",
    "Antidote", "Field Jacket", "Camo Jacket", "Hazmat Suit", "Leather Jacket", "Leather Coat", "Uniform",
    "Fencing Jacket", "Studded Jacket", "Riot Gear", "Security Vest", "Ballistic Vest", "Newspaper", "Book"};
constexpr Card trunk_gear[] = {
    "Wakizashi", "Katana", "Chainsaw", "Pistol", "Revolver", "Lever Rifle", "Bolt Rifle", "Semi Rifle", "Auto Pistol",
    "Submachine Gun", "Assault Rifle", "Sawed-off Shotgun", "Combat Shotgun", ".50 cal.", "Rocket", "40mm Gr.",
    "Antitank Rifle", "Machine Gun", "Heavy Machine Gun", "Flamethrower", "Grenade Pistol", "Bazooka", "Grenade",
    "Grenade Rifle"};
// The most widely shared list: fourteen rows use it. Picnic Basket and Lunch Box pair it with 5,
// the other twelve with 2. A creature that suits a single container calls for a separate list for
// that row, because an entry added here reaches all fourteen.
constexpr Card small_vermin[] = {"Roach", "Snake", "Leech", "Fly", "Shroom"};
// Holds no rounds; those of the Bag are in bag_gear.
constexpr Card bag_supplies[] = {
    "Water Bottle", "Canteen", "Soda Bottle", "Dog Food", "Lard", "Peanuts", "Patee", "Corn", "Burger", "Ramen Noodles",
    "Cereal", "Girl Scout Cookies", "Chocolate Bar", "Gum", "First Aid Kit", "Rad-pill", "Antidote", "Power Cell",
    "Tools", "Documents", "Book", "Memory Disk", "Fortune Cookie"};
// Has handguns and short weapons but no rifle, and accordingly no 7.62 cal.; backpack_gear has
// both.
constexpr Card bag_gear[] = {
    "Field Jacket", "Camo Jacket", "Leather Jacket", "Studded Jacket", "Brass Knuckle", "Baton", "Knife",
    "Combat Knife", "Wakizashi", "9mm", ".45 ACP", "12-gauge", "Pistol", "Revolver", "Auto Pistol", "Submachine Gun",
    "Sawed-off Shotgun", "Grenade", "Punch Dagger", "Chainmail"};
// Matches bag_supplies without Burger and Documents but with Fuel Can: 23 - 2 + 1 = 22 entries.
// Nothing keeps the two in step, so a change meant for both must be made in each.
constexpr Card backpack_supplies[] = {
    "Water Bottle", "Canteen", "Soda Bottle", "Dog Food", "Lard", "Peanuts", "Patee", "Corn", "Ramen Noodles", "Cereal",
    "Girl Scout Cookies", "Chocolate Bar", "Gum", "First Aid Kit", "Rad-pill", "Antidote", "Power Cell", "Fuel Can",
    "Tools", "Book", "Memory Disk", "Fortune Cookie"};
// Contains all of bag_gear and fourteen cards more, 20 + 14 = 34, among them the rifles, the
// longer blades and 7.62 cal.
constexpr Card backpack_gear[] = {
    "Field Jacket", "Camo Jacket", "Leather Jacket", "Studded Jacket", "Brass Knuckle", "Baton", "Baseball Bat",
    "Knife", "Combat Knife", "Machete", "Wakizashi", "Katana", "Crowbar", "Axe", "Cattle Prod", "9mm", ".45 ACP",
    "12-gauge", "7.62 cal.", "Pistol", "Revolver", "Lever Rifle", "Bolt Rifle", "Semi Rifle", "Auto Pistol",
    "Submachine Gun", "Assault Rifle", "Sawed-off Shotgun", "Combat Shotgun", "Grenade", "Spade", "Power Pistol",
    "Punch Dagger", "Chainmail"};
// Jackets, coats and vests are supplies in the Duffle Bag, whereas Bag and Backpack keep their
// jackets under gear.
constexpr Card duffle_bag_supplies[] = {
    "Canteen", "Soda Bottle", "Dog Food", "Patee", "Corn", "Cereal", "Girl Scout Cookies", "Chocolate Bar",
    "First Aid Kit", "Rad-pill", "Antidote", "Field Jacket", "Camo Jacket", "Leather Jacket", "Leather Coat",
    "Studded Jacket", "Security Vest", "Ballistic Vest", "Fortune Cookie"};
// Chainmail is the one thing to wear in this list; the other clothes are in duffle_bag_supplies.
constexpr Card duffle_bag_gear[] = {
    "9mm", ".45 ACP", "12-gauge", "7.62 cal.", "Brass Knuckle", "Baseball Bat", "Knife", "Combat Knife", "Machete",
    "Wakizashi", "Katana", "Pistol", "Revolver", "Lever Rifle", "Bolt Rifle", "Semi Rifle", "Auto Pistol",
    "Submachine Gun", "Assault Rifle", "Sawed-off Shotgun", "Combat Shotgun", "Grenade", "Spade", "Punch Dagger",
    "Bokken", "Chainmail"};
// Neither list of the Drop Bag has food or clothes, and the row has no creature group. It pairs
// this list with 2 and the gear with 5, the reverse of the Briefcase, where the supplies have 5
// and the gear 2.
constexpr Card drop_bag_supplies[] = {
    "First Aid Kit", "Rad-pill", "Antidote", "9mm", ".45 ACP", "12-gauge", "7.62 cal.", "40mm Gr.", "Power Cell",
    "Fuel Can", "Tools"};
constexpr Card drop_bag_gear[] = {
    "Combat Knife", "Machete", "Wakizashi", "Katana", "Cattle Prod", "Pistol", "Revolver", "Lever Rifle", "Bolt Rifle",
    "Semi Rifle", "Auto Pistol", "Submachine Gun", "Assault Rifle", "Sawed-off Shotgun", "Combat Shotgun",
    "Grenade Pistol", "Zapper", "Grenade", "Spade"};
// Shared by Toolbox, which adds toolbox_gear, and Parts Cabinet, which has nothing else. A third
// entry here would reach both.
constexpr Card spare_parts[] = {"Power Cell", "Tools"};
constexpr Card toolbox_gear[] = {"Knife", "Crowbar", "Axe"};
// The whole content of the Doctors Bag. medicine_cabinet_finds repeats these three and adds Water
// Bottle, so a new medicine has to be entered in both places.
constexpr Card medicine[] = {"First Aid Kit", "Rad-pill", "Antidote"};
// small_vermin plus Wasp and Bird. Cooler pairs it with 5 and Kitchen Cabinet with 2, so the same
// creatures carry a different number in each row.
constexpr Card pantry_vermin[] = {"Roach", "Wasp", "Bird", "Snake", "Leech", "Fly", "Shroom"};
// The longest of the three packed-food lists, with fourteen entries; picnic_basket_food is a plain
// subset of it.
constexpr Card cooler_food[] = {
    "Water Bottle", "Soda Bottle", "Fusion Ice Cream", "Dog Food", "Lard", "Peanuts", "Patee", "Corn", "Burger",
    "Ramen Noodles", "Cereal", "Girl Scout Cookies", "Chocolate Bar", "Mushroom"};
// cooler_food without Fusion Ice Cream and Ramen Noodles, which leaves 14 - 2 = 12 entries.
constexpr Card picnic_basket_food[] = {
    "Water Bottle", "Soda Bottle", "Dog Food", "Lard", "Peanuts", "Patee", "Corn", "Burger", "Cereal",
    "Girl Scout Cookies", "Chocolate Bar", "Mushroom"};
// Eight of the twelve picnic basket foods, without Lard, Peanuts, Cereal and Mushroom, plus
// Fortune Cookie, which neither of the two lists above has: 8 + 1 = 9.
constexpr Card lunch_box_food[] = {
    "Water Bottle", "Soda Bottle", "Dog Food", "Patee", "Corn", "Burger", "Girl Scout Cookies", "Chocolate Bar",
    "Fortune Cookie"};
// The only group of the Wooden Crate, so the crate has no creatures, and the list names no weapons
// or rounds either.
constexpr Card wooden_crate_finds[] = {
    "Water Bottle", "Soda Bottle", "Dog Food", "Lard", "Peanuts", "Patee", "Corn", "Ramen Noodles", "Cereal",
    "Girl Scout Cookies", "Chocolate Bar", "Power Cell", "Fuel Can", "Tools", "Book"};
// The Wooden Crate's list without Book but with Burger and the three medicines: 15 - 1 + 4 = 18
// entries.
constexpr Card shipping_crate_finds[] = {
    "Water Bottle", "Soda Bottle", "Dog Food", "Lard", "Peanuts", "Patee", "Corn", "Burger", "Ramen Noodles", "Cereal",
    "Girl Scout Cookies", "Chocolate Bar", "First Aid Kit", "Rad-pill", "Antidote", "Power Cell", "Fuel Can", "Tools"};
// Chest Box and Chest are separate rows with separate lists. This one is a single group without
// creatures, clothes or weapons.
constexpr Card chest_box_finds[] = {
    "First Aid Kit", "Rad-pill", "Antidote", "9mm", ".45 ACP", "12-gauge", "7.62 cal.", "Power Cell", "Tools", "Book",
    "Memory Disk"};
// archive_vermin is this list without Mutant, kept as an array of its own.
constexpr Card chest_vermin[] = {
    "Roach", "Scorpion", "Tarantella", "Mole", "Snake", "Mutant", "Leech", "Fly", "Shroom"};
// Victim is itself a row of the table below, so a chest may hold something that has contents of
// its own. The same entry stands in storage_trunk_gear, cabinet_gear, wardrobe_finds,
// refrigerator_finds, tools_cabinet_gear and locker_gear; renaming the card means changing all
// seven lists and the row.
constexpr Card chest_finds[] = {
    "Water Bottle", "Canteen", "Soda Bottle", "First Aid Kit", "Rad-pill", "Antidote", "Power Cell", "Fuel Can",
    "Tools", "Field Jacket", "Camo Jacket", "Hazmat Suit", "Leather Jacket", "Uniform", "Fencing Jacket",
    "Studded Jacket", "Fireman Jacket", "Riot Gear", "Security Vest", "Ballistic Vest", "Metal Armor", "Combat Armor",
    "Testla Armor", "Wakizashi", "Katana", "12-gauge", "7.62 cal.", "Bolt Rifle", "Clip Rifle", "Assault Rifle",
    "Sawed-off Shotgun", "Combat Shotgun", ".50 cal.", "Rocket", "40mm Gr.", "Antitank Rifle", "Machine Gun",
    "Heavy Machine Gun", "Flamethrower", "Grenade Pistol", "Bazooka", "Documents", "Book", "Victim", "Grenade",
    "Grenade Rifle"};
// The Footlocker's rounds, 9mm and .45 ACP, are here and not in footlocker_gear. The row has no
// creatures and pairs its two lists with 4 and 3.
constexpr Card footlocker_supplies[] = {
    "Canteen", "Peanuts", "Girl Scout Cookies", "Chocolate Bar", "Gum", "First Aid Kit", "Rad-pill", "Antidote", "9mm",
    ".45 ACP", "Power Cell", "Tools"};
constexpr Card footlocker_gear[] = {
    "Field Jacket", "Camo Jacket", "Poncho", "Camo Suit", "Ballistic Vest", "Combat Knife", "Cattle Prod",
    "Machine Pistol", "Revolver", "Auto Pistol", "Submachine Gun", "Zapper", "Spade", "Punch Dagger"};

// Military stores

constexpr Card folding_desk_vermin[] = {"Roach", "Wasp", "Snake", "Leech", "Fly", "Shroom"};
constexpr Card folding_desk_supplies[] = {
    "Water Bottle", "Soda Bottle", "Peanuts", "Burger", "Girl Scout Cookies", "First Aid Kit", "Rad-pill", "Antidote",
    "9mm", ".45 ACP", "Power Cell", "Documents", "Book", "Newspaper", "Memory Disk"};
// No rounds in this list: the Folding Desk has 9mm and .45 ACP among its supplies.
constexpr Card folding_desk_gear[] = {
    "Field Jacket", "Camo Jacket", "Combat Knife", "Pistol", "Revolver", "Auto Pistol", "Trench Knife", "Punch Dagger"};
// The same as chest_box_finds except for Documents in the place of Book. The rows differ further,
// because Military Drawer also has a creature group, which brings this list's number down from 7
// to 5.
constexpr Card military_drawer_finds[] = {
    "First Aid Kit", "Rad-pill", "Antidote", "9mm", ".45 ACP", "12-gauge", "7.62 cal.", "Power Cell", "Tools",
    "Documents", "Memory Disk"};
constexpr Card military_box_supplies[] = {
    "Canteen", "Chocolate Bar", "Gum", "First Aid Kit", "Rad-pill", "Antidote", "9mm", ".45 ACP", "Power Cell"};
// Grenade is filed with the weapons here, whereas dumpster_ammunition and
// heavy_ammunition_box_finds list it with the rounds.
constexpr Card military_box_gear[] = {
    "Brass Knuckle", "Combat Knife", "Pistol", "Revolver", "Auto Pistol", "Trench Knife", "Zapper", "Grenade",
    "Turbo Glove", "Auto Revolver", "Grenade Pistol"};
// military_crate_clothes starts with the same five cards and adds three more.
constexpr Card heavy_military_box_clothes[] = {"Field Jacket", "Camo Jacket", "Poncho", "Camo Suit", "Hazmat Suit"};
// The most uneven split of the table: 1 for the five clothes and 6 for these eighteen cards.
// Weapons, rounds and tools share the one group.
constexpr Card heavy_military_box_arms[] = {
    "9mm", ".45 ACP", "12-gauge", "Power Cell", "Tools", "Combat Knife", "Pistol", "Revolver", "Auto Pistol",
    "Submachine Gun", "Sawed-off Shotgun", "Power Glove", "Zapper", "40mm Gr.", "Grenade Rifle", "Grenade",
    "Machine Pistol", "Auto Revolver"};
constexpr Card ammunition_box_finds[] = {"9mm", ".45 ACP", "12-gauge", "7.62 cal.", "40mm Gr."};
// Has 7.62 cal. and 40mm Gr. in common with the plain Ammunition Box. There 9mm, .45 ACP and
// 12-gauge complete the list; here .50 cal., Rocket and Grenade do.
constexpr Card heavy_ammunition_box_finds[] = {"7.62 cal.", ".50 cal.", "Rocket", "40mm Gr.", "Grenade"};
constexpr Card military_crate_clothes[] = {
    "Field Jacket", "Camo Jacket", "Poncho", "Camo Suit", "Hazmat Suit", "Fireman Jacket", "Security Vest",
    "Ballistic Vest"};
// Apart from Grenade, neither of the two military crates lists any ammunition.
constexpr Card military_crate_arms[] = {
    "Wakizashi", "Katana", "Pistol", "Revolver", "Lever Rifle", "Bolt Rifle", "Semi Rifle", "Auto Pistol",
    "Submachine Gun", "Assault Rifle", "Clip Rifle", "Combat Shotgun", "Grenade Pistol", "Grenade", "Machine Pistol",
    "Grenade Launcher"};
// Ballistic Vest is the only piece that military_crate_clothes has too.
constexpr Card heavy_military_crate_armour[] = {"Ballistic Vest", "Metal Armor", "Combat Armor", "Testla Armor"};
// Shares just Grenade and Grenade Launcher with military_crate_arms. The two crates have the same
// numbers, 2 and 5, so they differ in their lists alone.
constexpr Card heavy_military_crate_arms[] = {
    "Antitank Rifle", "Machine Gun", "Heavy Machine Gun", "Flamethrower", "Grenade Rifle", "Bazooka", "Heavy Launcher",
    "Power Glove", "Zapper", "Plasma Rifle", "Laser Rifle", "Laser Cannon", "Phaser Rifle", "Grenade", "Machine Rifle",
    "Assault Launcher", "Grenade Launcher"};

// Furniture

constexpr Card storage_trunk_vermin[] = {"Roach", "Snake", "Puss", "Bat", "Mutant", "Leech", "Fly", "Shroom"};
// Storage Trunk is a row apart from Trunk. It keeps its rounds here among the supplies, and they
// are other kinds than the ones in trunk_gear.
constexpr Card storage_trunk_supplies[] = {
    "Water Bottle", "Soda Bottle", "Dog Food", "Girl Scout Cookies", "Chocolate Bar", "First Aid Kit", "Rad-pill",
    "Antidote", "9mm", ".45 ACP", "12-gauge", "7.62 cal.", "Book"};
constexpr Card storage_trunk_gear[] = {
    "Field Jacket", "Camo Jacket", "Leather Jacket", "Studded Jacket", "Brass Knuckle", "Baseball Bat", "Knife",
    "Combat Knife", "Machete", "Wakizashi", "Katana", "Axe", "Pistol", "Revolver", "Lever Rifle", "Bolt Rifle",
    "Semi Rifle", "Auto Pistol", "Submachine Gun", "Assault Rifle", "Sawed-off Shotgun", "Combat Shotgun", "Victim",
    "Grenade", "Machine Rifle"};
// Food, rounds, weapons and papers share one list, so the Bureau has two groups, 2 and 5, where
// Cabinet has three, 2, 3 and 2.
constexpr Card bureau_finds[] = {
    "Water Bottle", "Soda Bottle", "Peanuts", "Burger", "Girl Scout Cookies", "Chocolate Bar", "Rad-pill", "Antidote",
    "9mm", ".45 ACP", "Brass Knuckle", "Knife", "Combat Knife", "Pistol", "Revolver", "Auto Pistol", "Submachine Gun",
    "Documents", "Book", "Newspaper", "Memory Disk"};
// wardrobe_vermin is the same list with Bird added.
constexpr Card cabinet_vermin[] = {"Roach", "Wasp", "Snake", "Puss", "Bat", "Mutant", "Leech", "Fly", "Shroom"};
// The Cabinet's rounds are all here; cabinet_gear has only Grenade.
constexpr Card cabinet_supplies[] = {
    "Water Bottle", "Canteen", "Soda Bottle", "Dog Food", "Girl Scout Cookies", "Chocolate Bar", "Rad-pill", "Antidote",
    "9mm", ".45 ACP", "12-gauge", "7.62 cal.", "Power Cell", "Tools", "Documents", "Book", "Newspaper"};
constexpr Card cabinet_gear[] = {
    "Field Jacket", "Camo Jacket", "Baton", "Baseball Bat", "Machete", "Wakizashi", "Katana", "Crowbar", "Axe",
    "Cattle Prod", "Chainsaw", "Pistol", "Revolver", "Lever Rifle", "Bolt Rifle", "Semi Rifle", "Auto Pistol",
    "Submachine Gun", "Assault Rifle", "Sawed-off Shotgun", "Combat Shotgun", "Victim", "Grenade", "Punch Dagger",
    "Bokken"};
// cabinet_vermin without Wasp and Mutant.
constexpr Card cupboard_cabinet_vermin[] = {"Roach", "Snake", "Puss", "Bat", "Leech", "Fly", "Shroom"};
// cabinet_supplies without Canteen and 7.62 cal. but with First Aid Kit: 17 - 2 + 1 = 16 entries.
constexpr Card cupboard_cabinet_supplies[] = {
    "Water Bottle", "Soda Bottle", "Dog Food", "Girl Scout Cookies", "Chocolate Bar", "First Aid Kit", "Rad-pill",
    "Antidote", "9mm", ".45 ACP", "12-gauge", "Power Cell", "Tools", "Documents", "Book", "Newspaper"};
// Nine entries against the twenty-five of cabinet_gear, and no rifles or clothes. Brass Knuckle,
// Knife and Combat Knife are not in the larger list, so this is no subset of it.
constexpr Card cupboard_cabinet_gear[] = {
    "Brass Knuckle", "Knife", "Combat Knife", "Wakizashi", "Pistol", "Revolver", "Auto Pistol", "Submachine Gun",
    "Sawed-off Shotgun"};
constexpr Card dresser_finds[] = {
    "Field Jacket", "Camo Jacket", "Poncho", "Camo Suit", "Leather Jacket", "Leather Coat", "Uniform", "Fencing Jacket",
    "Studded Jacket", "Chainmail", "Leather Armor"};
constexpr Card wardrobe_vermin[] = {
    "Roach", "Wasp", "Bird", "Snake", "Puss", "Bat", "Mutant", "Leech", "Fly", "Shroom"};
// dresser_finds plus Victim and Bushido Armor, 11 + 2 = 13 entries. A new garment for both pieces
// of furniture has to be added to each list.
constexpr Card wardrobe_finds[] = {
    "Field Jacket", "Camo Jacket", "Poncho", "Camo Suit", "Leather Jacket", "Leather Coat", "Uniform", "Fencing Jacket",
    "Studded Jacket", "Victim", "Chainmail", "Bushido Armor", "Leather Armor"};
constexpr Card bedside_drawer_supplies[] = {
    "Water Bottle", "Soda Bottle", "Peanuts", "Girl Scout Cookies", "Chocolate Bar", "Rad-pill", "Antidote", "Book",
    "Newspaper"};
// The rounds are here with the weapons, and bedside_drawer_supplies has none. The opposite holds
// for Cabinet and Storage Trunk, so check both lists of a row before moving ammunition.
constexpr Card bedside_drawer_gear[] = {
    "9mm", ".45 ACP", "12-gauge", "Brass Knuckle", "Knife", "Combat Knife", "Pistol", "Revolver", "Auto Pistol",
    "Sawed-off Shotgun", "Grenade", "Punch Dagger"};
// pantry_vermin plus Puss, used by Hamper and Kitchen Cupboard. Kitchen Cabinet takes
// pantry_vermin instead, so Puss is the one creature that tells the two kitchen rows apart.
constexpr Card household_vermin[] = {"Roach", "Wasp", "Bird", "Snake", "Puss", "Leech", "Fly", "Shroom"};
constexpr Card hamper_finds[] = {
    "Field Jacket", "Camo Jacket", "Hazmat Suit", "Leather Jacket", "Leather Coat", "Uniform", "Fencing Jacket",
    "Studded Jacket", "Fireman Jacket", "Brass Knuckle", "Knife", "Chainmail", "Bushido Armor", "Leather Armor"};
// Plague occurs here and in refrigerator_vermin, and in no other list.
constexpr Card laundry_machine_vermin[] = {"Roach", "Wasp", "Snake", "Puss", "Plague", "Leech", "Fly", "Shroom"};
// hamper_finds without Hazmat Suit and Fireman Jacket, which leaves 14 - 2 = 12 entries.
constexpr Card laundry_machine_finds[] = {
    "Field Jacket", "Camo Jacket", "Leather Jacket", "Leather Coat", "Uniform", "Fencing Jacket", "Studded Jacket",
    "Brass Knuckle", "Knife", "Chainmail", "Bushido Armor", "Leather Armor"};
constexpr Card kitchen_cabinet_finds[] = {
    "Water Bottle", "Soda Bottle", "Dog Food", "Lard", "Peanuts", "Patee", "Corn", "Ramen Noodles", "Cereal",
    "Girl Scout Cookies", "Chocolate Bar", "First Aid Kit"};
// Has eleven foods and drinks in common with kitchen_cabinet_finds. First Aid Kit gives way to
// Rad-pill and the two knives, so the count is 12 - 1 + 3 = 14.
constexpr Card kitchen_cupboard_finds[] = {
    "Water Bottle", "Soda Bottle", "Dog Food", "Lard", "Peanuts", "Patee", "Corn", "Ramen Noodles", "Cereal",
    "Girl Scout Cookies", "Chocolate Bar", "Rad-pill", "Knife", "Combat Knife"};
constexpr Card refrigerator_vermin[] = {"Roach", "Bird", "Puss", "Mutant", "Plague", "Fly", "Leech"};
// Everything in cooler_food plus Antidote and Victim, 14 + 2 = 16 entries.
constexpr Card refrigerator_finds[] = {
    "Water Bottle", "Soda Bottle", "Fusion Ice Cream", "Dog Food", "Lard", "Peanuts", "Patee", "Corn", "Burger",
    "Ramen Noodles", "Cereal", "Girl Scout Cookies", "Chocolate Bar", "Antidote", "Victim", "Mushroom"};
constexpr Card oven_vermin[] = {"Roach", "Bird", "Puss", "Leech"};
constexpr Card oven_finds[] = {"Dog Food", "Lard", "Patee", "Burger"};
// Has only Roach and Leech in common with oven_vermin, so the two ovens cannot share one list.
constexpr Card microwave_oven_vermin[] = {"Roach", "Snake", "Bat", "Fly", "Leech", "Shroom"};
// oven_finds plus Corn and Ramen Noodles.
constexpr Card microwave_oven_finds[] = {"Dog Food", "Lard", "Patee", "Corn", "Burger", "Ramen Noodles"};
// bureau_finds with Punch Dagger added, and otherwise the same 21 cards.
constexpr Card desk_finds[] = {
    "Water Bottle", "Soda Bottle", "Peanuts", "Burger", "Girl Scout Cookies", "Chocolate Bar", "Rad-pill", "Antidote",
    "9mm", ".45 ACP", "Brass Knuckle", "Knife", "Combat Knife", "Pistol", "Revolver", "Auto Pistol", "Submachine Gun",
    "Documents", "Book", "Newspaper", "Memory Disk", "Punch Dagger"};
// Used by File Cabinet, File Drawer and Document Cabinet. These three rows have the same lists and
// the same numbers, and differ in name only.
constexpr Card archive_vermin[] = {"Roach", "Scorpion", "Tarantella", "Mole", "Snake", "Leech", "Fly", "Shroom"};
// Used by four rows: the three filing ones and Notery Cabinet.
constexpr Card paperwork[] = {"Documents", "Book", "Newspaper", "Memory Disk"};
// archive_vermin without Scorpion and Tarantella, the only thing that sets Notery Cabinet apart
// from the filing rows.
constexpr Card notery_cabinet_vermin[] = {"Roach", "Mole", "Snake", "Leech", "Fly", "Shroom"};

// Tool cabinets, lockers, safes and graves

constexpr Card tools_cabinet_hardware[] = {
    "Power Cell", "Fuel Can", "Tools", "Sledgehammer", "Knife", "Machete", "Crowbar", "Axe", "Cattle Prod", "Chainsaw",
    "Pickaxe"};
// Knives, axes and the chainsaw count as hardware in this row, which leaves the guns, their
// rounds, a jacket and Victim for this list.
constexpr Card tools_cabinet_gear[] = {
    "Field Jacket", "Pistol", "Revolver", "Sawed-off Shotgun", "Combat Shotgun", "9mm", ".45 ACP", "12-gauge",
    "Victim"};
constexpr Card tools_drawer_finds[] = {
    "Soda Bottle", "Chocolate Bar", "Power Cell", "Fuel Can", "Tools", "Knife", "Crowbar"};
// Locker has no creature group, and its rounds, 9mm and .45 ACP, are only in this list.
constexpr Card locker_supplies[] = {
    "Soda Bottle", "Fusion Ice Cream", "Dog Food", "Peanuts", "Burger", "Cereal", "Girl Scout Cookies", "Chocolate Bar",
    "Gum", "First Aid Kit", "Rad-pill", "Antidote", "9mm", ".45 ACP", "Power Cell", "Tools", "Documents", "Book",
    "Newspaper"};
constexpr Card locker_gear[] = {
    "Field Jacket", "Leather Jacket", "Leather Coat", "Studded Jacket", "Brass Knuckle", "Baseball Bat", "Knife",
    "Pistol", "Revolver", "Auto Pistol", "Submachine Gun", "Victim"};
// household_vermin without Bird, shared by School Desk and Trash Can.
constexpr Card litter_vermin[] = {"Roach", "Wasp", "Snake", "Puss", "Leech", "Fly", "Shroom"};
constexpr Card school_desk_contraband[] = {
    "Soda Bottle", "Fusion Ice Cream", "Peanuts", "Burger", "Cereal", "Girl Scout Cookies", "Chocolate Bar", "Gum",
    "Brass Knuckle", "Knife", "Power Cell"};
// The cards of paperwork without Documents. The list has the largest number in its row, 3 against
// 2 for the creatures and 2 for the contraband.
constexpr Card school_desk_reading[] = {"Memory Disk", "Newspaper", "Book"};
// Names all seven kinds of rounds, from 9mm to 40mm Gr., while Grenade is in trash_can_gear.
constexpr Card trash_can_supplies[] = {
    "Water Bottle", "Canteen", "Soda Bottle", "Fusion Ice Cream", "Dog Food", "Lard", "Peanuts", "Patee", "Corn",
    "Burger", "Ramen Noodles", "Cereal", "Girl Scout Cookies", "Chocolate Bar", "Gum", "First Aid Kit", "Rad-pill",
    "Antidote", "9mm", ".45 ACP", "12-gauge", "7.62 cal.", ".50 cal.", "Rocket", "40mm Gr.", "Power Cell", "Fuel Can",
    "Tools", "Documents", "Book", "Newspaper", "Memory Disk"};
constexpr Card trash_can_gear[] = {
    "Field Jacket", "Camo Jacket", "Poncho", "Camo Suit", "Hazmat Suit", "Leather Jacket", "Studded Jacket",
    "Fireman Jacket", "Riot Gear", "Security Vest", "Ballistic Vest", "Metal Armor", "Combat Armor", "Testla Armor",
    "Brass Knuckle", "Baton", "Baseball Bat", "Sledgehammer", "Knife", "Combat Knife", "Spear", "Machete", "Wakizashi",
    "Katana", "Crowbar", "Axe", "Cattle Prod", "Chainsaw", "Pistol", "Revolver", "Lever Rifle", "Bolt Rifle",
    "Semi Rifle", "Auto Pistol", "Submachine Gun", "Assault Rifle", "Sawed-off Shotgun", "Combat Shotgun",
    "Antitank Rifle", "Machine Gun", "Heavy Machine Gun", "Flamethrower", "Grenade Pistol", "Bazooka", "Heavy Launcher",
    "Power Glove", "Zapper", "Raygun", "Plasma Rifle", "Laser Rifle", "Grenade", "Testla Pistol", "Grenade Rifle",
    "Punch Dagger"};
constexpr Card fire_safety_cabinet_finds[] = {"Tools", "Hazmat Suit", "Fireman Jacket", "Axe"};
constexpr Card medicine_cabinet_finds[] = {"Water Bottle", "First Aid Kit", "Rad-pill", "Antidote"};
constexpr Card vending_machine_finds[] = {"Water Bottle", "Soda Bottle", "Power Cell"};
// Shared by Safe and Electronic Safe, where it is the only group and has the number 5, not the 7
// of the other rows with a single group.
constexpr Card safe_valuables[] = {
    "First Aid Kit", "Rad-pill", "Antidote", "9mm", ".45 ACP", "7.62 cal.", "Power Cell", "Ballistic Vest",
    "Metal Armor", "Combat Armor", "Testla Armor", "Wakizashi", "Katana", "Revolver", "Auto Pistol", "Submachine Gun",
    "Assault Rifle", "Power Glove", "Zapper", "Raygun", "Plasma Rifle", "Laser Rifle", "Documents", "Memory Disk",
    "Testla Pistol", "Power Pistol", "Turbo Glove"};
// Not a part of safe_valuables: 12-gauge, Brass Knuckle, Knife, Combat Knife, Pistol and Sawed-off
// Shotgun are only here, and no armour is.
constexpr Card safe_box_finds[] = {
    "First Aid Kit", "Rad-pill", "Antidote", "9mm", ".45 ACP", "12-gauge", "Power Cell", "Brass Knuckle", "Knife",
    "Combat Knife", "Wakizashi", "Pistol", "Revolver", "Auto Pistol", "Submachine Gun", "Sawed-off Shotgun",
    "Power Glove", "Zapper", "Raygun", "Documents", "Memory Disk", "Testla Pistol"};
// A group takes a list even for a single card, hence this array of one, like a_mutant and a_mummy.
constexpr Card a_snake[] = {"Snake"};
constexpr Card urn_finds[] = {"Mushroom", "Antidote", "Tools", "Fortune Cookie"};
// Repeats every item that the other lists name, apart from Victim; creatures are left out too.
// Nothing enforces this, so an item that is new to another list has to be added here by hand if
// the coffin is to keep covering them all.
constexpr Card coffin_finds[] = {
    "Uniform", "Fencing Jacket", "Field Jacket", "Camo Jacket", "Poncho", "Camo Suit", "Hazmat Suit", "Leather Jacket",
    "Leather Coat", "Studded Jacket", "Fireman Jacket", "Riot Gear", "Security Vest", "Ballistic Vest", "Metal Armor",
    "Combat Armor", "Battle Armor", "Power Armor", "Testla Armor", "Bushido Armor", "Chainmail", "Curiass",
    "Leather Armor", "Mystery Armor", "Vent Suit", "Astro Suit", "Amp Suit", "Hazmat Armor", "Brass Knuckle", "Baton",
    "Spade", "Bokken", "Baseball Bat", "Crowbar", "Sledgehammer", "Knife", "Punch Dagger", "Combat Knife",
    "Trench Knife", "Spear", "Pickaxe", "Axe", "Saber", "Machete", "Wakizashi", "Katana", "Cattle Prod", "Chainsaw",
    "Turbo Glove", "Power Glove", "Power Spear", "Pistol", "Revolver", "Auto Revolver", "Blaster", "Power Pistol",
    "Auto Pistol", "Assault Pistol", "Sawed-off Shotgun", "Lever Rifle", "Bolt Rifle", "Semi Rifle", "Clip Rifle",
    "Machine Pistol", "Submachine Gun", "Assault Rifle", "Machine Rifle", "Combat Shotgun", "Antitank Rifle",
    "Machine Gun", "Heavy Machine Gun", "Flamethrower", "Grenade Pistol", "Grenade Rifle", "Assault Launcher",
    "Grenade Launcher", "Bazooka", "Heavy Launcher", "Zapper", "Raygun", "Testla Pistol", "Phaser Rifle",
    "Plasma Rifle", "Laser Rifle", "Laser Cannon", "Proton Pack", "9mm", ".45 ACP", "12-gauge", "7.62 cal.", ".50 cal.",
    "40mm Gr.", "Rocket", "Grenade", "Power Cell", "Fuel Can", "Large Fuel Can", "Tools", "First Aid Kit", "Rad-pill",
    "Antidote", "Dog Food", "Lard", "Peanuts", "Patee", "Corn", "Burger", "Mushroom", "Ramen Noodles", "Cereal",
    "Girl Scout Cookies", "Chocolate Bar", "Gum", "Water Bottle", "Canteen", "Soda Bottle", "Fusion Ice Cream",
    "Fortune Cookie", "Documents", "Newspaper", "Book", "Memory Disk"};
constexpr Card a_mummy[] = {"Mummy"};
// Has blades, old armour and tools but no guns or rounds. Power Spear and Mystery Armor occur only
// here and in coffin_finds.
constexpr Card sarcophagus_finds[] = {
    "Uniform", "Fencing Jacket", "Bushido Armor", "Chainmail", "Curiass", "Leather Armor", "Mystery Armor", "Spade",
    "Crowbar", "Saber", "Machete", "Wakizashi", "Katana", "Power Spear", "Power Cell", "Tools", "First Aid Kit",
    "Rad-pill", "Antidote", "Mushroom", "Fortune Cookie", "Book"};
// All ten cards are in sarcophagus_finds as well.
constexpr Card occultic_container_finds[] = {
    "Chainmail", "Leather Armor", "Wakizashi", "Power Cell", "Tools", "Rad-pill", "Antidote", "Mushroom",
    "Fortune Cookie", "Book"};
// Also drawn entirely from sarcophagus_finds. It has five cards in common with the smaller
// container: Power Cell, Tools, Mushroom, Fortune Cookie and Book.
constexpr Card large_occultic_container_finds[] = {
    "Curiass", "Spade", "Crowbar", "Saber", "Machete", "Katana", "Power Cell", "Tools", "First Aid Kit", "Mushroom",
    "Fortune Cookie", "Book"};

// One row for each container, from one group (Doctors Bag) up to five (Dumpster). The numbers of a
// row add up to 7, as in 2 + 3 + 2 for Victim and 2 + 1 + 1 + 2 + 1 for Dumpster, except for
// Corpse, Safe and Electronic Safe, where they come to 5. When a group is added or dropped, adjust
// the others if the total is to stay. A row refers to its arrays by name, so they must be declared
// above it.
constexpr Contents contents[] = {
    // Bodies and rubbish
    {"Victim", {{2, a_mutant}, {3, body_supplies}, {2, body_gear}}},
    {"Corpse", {{3, body_supplies}, {2, body_gear}}},
    {"Dumpster",
     {{2, dumpster_dwellers}, {1, dumpster_electronics}, {1, dumpster_supplies},
      {2, dumpster_gear}, {1, dumpster_ammunition}}},
    // Cases, bags, crates and chests
    {"Briefcase", {{5, briefcase_supplies}, {2, briefcase_gear}}},
    {"Suitcase", {{2, suitcase_vermin}, {3, suitcase_supplies}, {2, suitcase_gear}}},
    {"Trunk", {{2, trunk_vermin}, {3, trunk_supplies}, {2, trunk_gear}}},
    {"Bag", {{2, small_vermin}, {3, bag_supplies}, {2, bag_gear}}},
    {"Backpack", {{2, small_vermin}, {3, backpack_supplies}, {2, backpack_gear}}},
    {"Duffle Bag", {{2, small_vermin}, {3, duffle_bag_supplies}, {2, duffle_bag_gear}}},
    {"Drop Bag", {{2, drop_bag_supplies}, {5, drop_bag_gear}}},
    {"Toolbox", {{5, spare_parts}, {2, toolbox_gear}}},
    {"Doctors Bag", {{7, medicine}}},
    {"Cooler", {{5, pantry_vermin}, {2, cooler_food}}},
    {"Picnic Basket", {{5, small_vermin}, {2, picnic_basket_food}}},
    {"Lunch Box", {{5, small_vermin}, {2, lunch_box_food}}},
    {"Wooden Crate", {{7, wooden_crate_finds}}},
    {"Shipping Crate", {{7, shipping_crate_finds}}},
    {"Chest Box", {{7, chest_box_finds}}},
    {"Chest", {{2, chest_vermin}, {5, chest_finds}}},
    {"Footlocker", {{4, footlocker_supplies}, {3, footlocker_gear}}},
    // Military stores
    {"Folding Desk", {{2, folding_desk_vermin}, {3, folding_desk_supplies}, {2, folding_desk_gear}}},
    {"Military Drawer", {{2, small_vermin}, {5, military_drawer_finds}}},
    {"Military Box", {{3, military_box_supplies}, {4, military_box_gear}}},
    {"Heavy Military Box", {{1, heavy_military_box_clothes}, {6, heavy_military_box_arms}}},
    {"Ammunition Box", {{7, ammunition_box_finds}}},
    {"Heavy Ammunition Box", {{7, heavy_ammunition_box_finds}}},
    {"Military Crate", {{2, military_crate_clothes}, {5, military_crate_arms}}},
    {"Heavy Military Crate", {{2, heavy_military_crate_armour}, {5, heavy_military_crate_arms}}},
    // Furniture
    {"Storage Trunk", {{2, storage_trunk_vermin}, {3, storage_trunk_supplies}, {2, storage_trunk_gear}}},
    {"Bureau", {{2, small_vermin}, {5, bureau_finds}}},
    {"Cabinet", {{2, cabinet_vermin}, {3, cabinet_supplies}, {2, cabinet_gear}}},
    {"Cupboard Cabinet", {{2, cupboard_cabinet_vermin}, {3, cupboard_cabinet_supplies}, {2, cupboard_cabinet_gear}}},
    {"Dresser", {{2, small_vermin}, {5, dresser_finds}}},
    {"Wardrobe", {{2, wardrobe_vermin}, {5, wardrobe_finds}}},
    {"Bedside Drawer", {{2, small_vermin}, {3, bedside_drawer_supplies}, {2, bedside_drawer_gear}}},
    {"Hamper", {{2, household_vermin}, {5, hamper_finds}}},
    {"Laundry Machine", {{2, laundry_machine_vermin}, {5, laundry_machine_finds}}},
    {"Kitchen Cabinet", {{2, pantry_vermin}, {5, kitchen_cabinet_finds}}},
    {"Kitchen Cupboard", {{2, household_vermin}, {5, kitchen_cupboard_finds}}},
    {"Refrigerator", {{2, refrigerator_vermin}, {5, refrigerator_finds}}},
    {"Oven", {{2, oven_vermin}, {5, oven_finds}}},
    {"Microwave Oven", {{2, microwave_oven_vermin}, {5, microwave_oven_finds}}},
    {"Desk", {{2, small_vermin}, {5, desk_finds}}},
    {"File Cabinet", {{2, archive_vermin}, {5, paperwork}}},
    {"File Drawer", {{2, archive_vermin}, {5, paperwork}}},
    {"Document Cabinet", {{2, archive_vermin}, {5, paperwork}}},
    {"Notery Cabinet", {{2, notery_cabinet_vermin}, {5, paperwork}}},
    // Tool cabinets, lockers, safes and graves
    {"Tools Cabinet", {{2, small_vermin}, {3, tools_cabinet_hardware}, {2, tools_cabinet_gear}}},
    {"Parts Cabinet", {{7, spare_parts}}},
    {"Tools Drawer", {{2, small_vermin}, {5, tools_drawer_finds}}},
    {"Locker", {{5, locker_supplies}, {2, locker_gear}}},
    {"School Desk", {{2, litter_vermin}, {2, school_desk_contraband}, {3, school_desk_reading}}},
    {"Trash Can", {{2, litter_vermin}, {3, trash_can_supplies}, {2, trash_can_gear}}},
    {"Fire Safety Cabinet", {{2, small_vermin}, {5, fire_safety_cabinet_finds}}},
    {"Medicine Cabinet", {{2, small_vermin}, {5, medicine_cabinet_finds}}},
    {"Vending Machine", {{7, vending_machine_finds}}},
    {"Safe", {{5, safe_valuables}}},
    {"Electronic Safe", {{5, safe_valuables}}},
    {"Safe Box", {{7, safe_box_finds}}},
    {"Urn", {{2, a_snake}, {5, urn_finds}}},
    {"Coffin", {{2, a_mutant}, {5, coffin_finds}}},
    {"Sarcophagus", {{2, a_mummy}, {5, sarcophagus_finds}}},
    {"Occultic Container", {{7, occultic_container_finds}}},
    {"Large Occultic Container", {{7, large_occultic_container_finds}}},
};
// clang-format on

}  // namespace

// The table and its arrays are constants with static storage, so the span and the names in it stay
// valid for the whole run, and the caller has nothing to free. The rows come in the order written
// above, grouped by kind of container and not sorted by name, so a binary search by name would not
// work on them.
std::span<const Contents> all_contents() {
  return contents;
}

}  // namespace orvane
