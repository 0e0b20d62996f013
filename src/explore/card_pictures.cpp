/*
 * Finds the picture for a card name and decides which name to look up in the first place. Two
 * tables, one of relics and one of other cards, are merged into a single index, which `picture_of`
 * searches. `illustration` serves the card on display: it lets `pictured_card` swap a notice for
 * the creature, person or place behind it, looks that name up, and falls back on the number stored
 * in the state when nothing is found. The number it settles on is written back for later cards.
 */
#include "explore/card_pictures.h"

#include <unordered_map>

#include "cards/card_family.h"

namespace orvane {
namespace {

// A card id and the picture number it uses. The ids are views of string literals, which live as
// long as the program, so the index can keep them as keys without copying the text.
struct PictureRow {
  std::string_view id;
  int number;
};

// clang-format off
// In the order of their frames.
constexpr std::string_view relic_frames[] = {
    "Teddy Bear", "Plutonium Charge", "Water Chip", "Neural Net CPU", "Divine Book", "Game Boy", "Drake Egg",
    "Experimental Drug", "Toilet Paper", "Magic Card", "Lava Lamp", "Coin", "Skull", "Scroll",
};

// The order of these rows is free as long as no id appears twice, since they are looked up by id.
// Two ids may share a number, as "Katana" and "Odachi" share 309. Number 0 is a real picture, that
// of "Power Pistol", so it can't stand for a missing one. 239 is not used here because
// `relic_picture` claims it: `draw_card_picture` would take a row with that number from the relic
// sheet.
constexpr PictureRow picture_rows[] = {
    {"Resurrection", 518},
    // Persons.
    {"Ranger", 264}, {"Scavenger", 429}, {"Bulleteer", 430}, {"Engineer", 431}, {"Fueler", 432}, {"Trapper", 433},
    {"Alchemist", 434}, {"Explosionist", 436}, {"Punk", 437}, {"Thug", 438}, {"Scum", 439}, {"Bandit", 440},
    {"Outlaw", 441}, {"Psychopath", 442}, {"Explorer", 443}, {"Pathfinder", 444}, {"Tracker", 445}, {"Scout", 446},
    {"Healer", 447}, {"Witch", 448}, {"Virologist", 449}, {"Lookout", 487},
    // Faction homes and regions.
    {"Chambers", 6}, {"Gate", 27}, {"Bandids", 50}, {"Tribe", 58}, {"Outpost", 135}, {"Pyramid", 265},
    {"Diablo Canyon", 318}, {"Tecropolis", 405}, {"Hermetics", 456}, {"Necronus", 460}, {"Rangers", 468},
    {"Hashins", 469}, {"Robotron", 476}, {"Lost Desert", 483}, {"Bedouins", 488}, {"Hub", 505}, {"Settlement", 508},
    {"Dry Desert", 511}, {"Volcano", 514},
    // Places.
    {"Rubble", 24}, {"Junkyard", 25}, {"Crypt", 89}, {"Airliner Wreckage", 90}, {"UFO", 109}, {"Shopping Mall", 123},
    {"Mini Market", 124}, {"Super Market", 125}, {"Gun Store", 126}, {"Gas Station", 128}, {"Electronic Shop", 129},
    {"Police Station", 130}, {"Fire Station", 131}, {"Clinic", 132}, {"Pharmacy", 133}, {"Hospital", 134},
    {"School", 136}, {"Bank", 137}, {"Diner", 138}, {"Drive-In", 139}, {"Bar", 140}, {"Saloon", 141}, {"Cafee", 142},
    {"Resting Spot", 143}, {"Cinema", 144}, {"Shack", 145}, {"House", 146}, {"Mansion", 147}, {"Ship Wreckage", 148},
    {"Apartment Building", 149}, {"Hotel", 150}, {"Motel", 151}, {"Trench", 152}, {"Prison", 153}, {"Farm", 154},
    {"Factory", 155}, {"Oil Rig", 156}, {"Air Port", 157}, {"Watch Tower", 159}, {"Tent", 160}, {"Camp", 161},
    {"Bus Station", 162}, {"Bus Stop", 163}, {"Railway Station", 164}, {"Car", 165}, {"Station Wagon", 166},
    {"Sports Car", 167}, {"Pickup", 168}, {"Tanker Truck", 169}, {"Ice Cream Truck", 171}, {"Truck", 172}, {"Van", 173},
    {"RV", 174}, {"Camper", 175}, {"Bus", 176}, {"Double Decker Bus", 177}, {"School Bus", 178}, {"Police Car", 179},
    {"Fire Truck", 180}, {"Ambulance", 181}, {"Airplane", 182}, {"Airliner", 183}, {"Fighter Plane", 184},
    {"Bomber Plane", 185}, {"Cargo Plane", 186}, {"Transport Plane", 187}, {"Helicopter", 188}, {"Fighter Copter", 189},
    {"Transport Copter", 190}, {"Recon Copter", 191}, {"Rowing Boat", 192}, {"Fishing Boat", 193}, {"Ship", 194},
    {"Tank", 195}, {"Train", 196}, {"Train Cart", 197}, {"Trash", 198}, {"Ruins", 260}, {"APC", 262},
    {"Space Pod", 263}, {"Tomb", 333}, {"Huts", 374}, {"Forum", 403}, {"Space Station", 416}, {"Cave", 421},
    {"Dome", 452}, {"Graveyard", 455}, {"Manhole", 459}, {"Lair", 461}, {"Power Plant", 465}, {"Church", 471},
    {"Temple", 472}, {"Bunker Complex", 473}, {"Castle", 477}, {"Mine", 479}, {"Dwelling", 495}, {"Sanctuary", 498},
    {"Toilet", 500}, {"Tunnel Complex", 501}, {"Patrol Ship", 502}, {"Fort", 510},
    // Creatures and machines.
    {"Worm", 72}, {"Spidertron", 103}, {"Cat", 127}, {"Mummy", 158}, {"Vine", 199}, {"Bird", 200}, {"Mole", 201},
    {"Bat", 203}, {"Puss", 204}, {"Snake", 205}, {"Toad", 207}, {"Owl", 208}, {"Dragoon", 209}, {"Hound", 210},
    {"Monkey", 211}, {"Pig", 212}, {"Komodo", 213}, {"Brute", 214}, {"Gator", 215}, {"Roach", 216}, {"Bug", 217},
    {"Leech", 218}, {"Fly", 219}, {"Crab", 220}, {"Scorpion", 221}, {"Wasp", 222}, {"Mantis", 223}, {"Tarantella", 224},
    {"Protocol", 225}, {"Slave", 226}, {"Security", 227}, {"Destroyer", 228}, {"Corpronator", 229}, {"Mutant", 230},
    {"Plague", 231}, {"Rex", 232}, {"Bigfoot", 233}, {"Drake", 234}, {"Lurker", 249}, {"Shroom", 274}, {"Wolf", 338},
    {"Creeper", 458}, {"Dogtron", 485}, {"Robot", 489}, {"Electron", 503}, {"Cyborg", 509},
    // Containers.
    {"Occultic Container", 54}, {"Sarcophagus", 118}, {"Coffin", 258}, {"Phone Both", 322}, {"Briefcase", 354},
    {"Suitcase", 355}, {"Trunk", 356}, {"Bag", 357}, {"Backpack", 358}, {"Duffle Bag", 359}, {"Drop Bag", 360},
    {"Toolbox", 361}, {"Doctors Bag", 362}, {"Cooler", 363}, {"Picnic Basket", 364}, {"Lunch Box", 365},
    {"Large Fuel Can", 367}, {"Wooden Crate", 368}, {"Shipping Crate", 369}, {"Chest Box", 370}, {"Chest", 371},
    {"Footlocker", 372}, {"Folding Desk", 373}, {"Military Box", 375}, {"Heavy Military Box", 376},
    {"Ammunition Box", 377}, {"Heavy Ammunition Box", 378}, {"Military Crate", 379}, {"Heavy Military Crate", 380},
    {"Military Drawer", 381}, {"Storage Trunk", 382}, {"Bureau", 383}, {"Cabinet", 384}, {"Cupboard Cabinet", 385},
    {"Dresser", 386}, {"Wardrobe", 387}, {"Bedside Drawer", 388}, {"Hamper", 389}, {"Laundry Machine", 390},
    {"Kitchen Cabinet", 391}, {"Kitchen Cupboard", 392}, {"Refrigerator", 393}, {"Oven", 394}, {"Microwave Oven", 395},
    {"Desk", 396}, {"File Cabinet", 398}, {"File Drawer", 399}, {"Document Cabinet", 400}, {"Notery Cabinet", 401},
    {"Tools Cabinet", 402}, {"Parts Cabinet", 404}, {"Tools Drawer", 406}, {"Locker", 407}, {"School Desk", 409},
    {"Trash Can", 410}, {"Fire Safety Cabinet", 411}, {"Medicine Cabinet", 412}, {"Vending Machine", 414},
    {"Electronic Vending Machine", 415}, {"Victim", 428}, {"Dumpster", 466}, {"Urn", 481},
    {"Large Occultic Container", 493},
    // Doors.
    {"Wooden Door", 422}, {"Metal Door", 423}, {"Security Door", 426}, {"Heavy Sealed Entrance", 453},
    {"Sealed Entrance", 486},
    // Safes and the computer.
    {"Safe", 418}, {"Safe Box", 419}, {"Electronic Safe", 420}, {"Computer", 427},
    // Papers.
    {"Documents", 235}, {"Newspaper", 236}, {"Book", 237}, {"Memory Disk", 238},
    // Ammunition, supplies and medicine.
    {"Tools", 240}, {"First Aid Kit", 261}, {"Antidote", 266}, {"Rad-pill", 268}, {"9mm", 344}, {".45 ACP", 345},
    {"12-gauge", 346}, {"7.62 cal.", 347}, {".50 cal.", 348}, {"40mm Gr.", 349}, {"Rocket", 350}, {"Power Cell", 351},
    {"Fuel Can", 352},
    // Food and drink.
    {"Water Bottle", 241}, {"Canteen", 242}, {"Soda Bottle", 243}, {"Fusion Ice Cream", 244}, {"Dog Food", 245},
    {"Lard", 246}, {"Peanuts", 247}, {"Patee", 248}, {"Corn", 250}, {"Burger", 251}, {"Ramen Noodles", 253},
    {"Cereal", 255}, {"Girl Scout Cookies", 256}, {"Chocolate Bar", 257}, {"Gum", 259}, {"Fortune Cookie", 267},
    {"Mushroom", 464},
    // Armour.
    {"Battle Armor", 17}, {"Vent Suit", 43}, {"Mystery Armor", 49}, {"Hazmat Armor", 52}, {"Power Armor", 68},
    {"Uniform", 269}, {"Fencing Jacket", 270}, {"Field Jacket", 271}, {"Camo Jacket", 272}, {"Poncho", 273},
    {"Camo Suit", 275}, {"Hazmat Suit", 276}, {"Leather Jacket", 277}, {"Leather Coat", 278}, {"Studded Jacket", 279},
    {"Fireman Jacket", 280}, {"Riot Gear", 281}, {"Security Vest", 282}, {"Ballistic Vest", 284}, {"Metal Armor", 286},
    {"Combat Armor", 287}, {"Testla Armor", 288}, {"Amp Suit", 413}, {"Leather Armor", 457}, {"Bushido Armor", 490},
    {"Chainmail", 496}, {"Curiass", 515}, {"Astro Suit", 516}, {"Balistic Vest", 284},
    // Weapons.
    {"Power Pistol", 0}, {"Pickaxe", 19}, {"Laser Cannon", 74}, {"Assault Launcher", 170}, {"Brass Knuckle", 291},
    {"Baton", 292}, {"Spade", 293}, {"Knife", 294}, {"Combat Knife", 295}, {"Trench Knife", 296}, {"Crowbar", 297},
    {"Saber", 298}, {"Machete", 299}, {"Wakizashi", 300}, {"Cattle Prod", 301}, {"Power Glove", 302},
    {"Baseball Bat", 304}, {"Sledgehammer", 306}, {"Spear", 307}, {"Axe", 308}, {"Katana", 309}, {"Odachi", 309},
    {"Grenade Pistol", 310}, {"Chainsaw", 311}, {"Pistol", 312}, {"Auto Pistol", 313}, {"Assault Pistol", 314},
    {"Machine Pistol", 315}, {"Revolver", 316}, {"Lever Rifle", 317}, {"Submachine Gun", 319},
    {"Sawed-off Shotgun", 320}, {"Combat Shotgun", 321}, {"Blaster", 323}, {"Bolt Rifle", 324}, {"Semi Rifle", 325},
    {"Clip Rifle", 326}, {"Assault Rifle", 327}, {"Machine Rifle", 328}, {"Antitank Rifle", 329}, {"Machine Gun", 330},
    {"Heavy Machine Gun", 331}, {"Grenade Launcher", 332}, {"Bazooka", 334}, {"Heavy Launcher", 335}, {"Zapper", 336},
    {"Raygun", 337}, {"Testla Pistol", 339}, {"Plasma Rifle", 340}, {"Laser Rifle", 341}, {"Proton Pack", 342},
    {"Flamethrower", 343}, {"Punch Dagger", 435}, {"Grenade Rifle", 450}, {"Bokken", 451}, {"Phaser Rifle", 475},
    {"Auto Revolver", 491}, {"Turbo Glove", 513}, {"Power Spear", 517},
};
// clang-format on

using PictureIndex = std::unordered_map<std::string_view, CardPicture>;

PictureIndex index_pictures() {
  PictureIndex index;
  int frame = 0;
  // The position in `relic_frames` is the frame: "Teddy Bear" gets 0, "Coin" 11 and "Scroll", the
  // fourteenth, 13. Inserting or reordering names therefore changes which frame the others show,
  // and a fifteenth name would land on frame 14, which `package_picture` uses.
  for (const std::string_view relic : relic_frames) index[relic] = {relic_picture, frame++};
  // Assigning through `[]` replaces an entry that is already there, so if an id stood in both
  // tables, or twice in this one, the last row would win silently. The braces set just the number
  // and leave the frame at 0.
  for (const PictureRow& row : picture_rows) index[row.id] = {row.number};
  return index;
}

// A notice shows the creature or the place that it is about.
std::string_view pictured_card(const GameState& state) {
  const std::string_view card = state.card;
  if (card == "Stealth" || card == "Stalking") {
    // A creature in `old_card` is shown for both notices, a person for "Stalking" alone. With
    // "Wolf" there, and `is_creature` true for it, either notice is drawn with picture 338. With
    // "Bandit" there, and only `is_person` true, "Stalking" shows 440 while "Stealth" goes on to
    // the last line.
    if (is_creature(state.old_card) || (card == "Stalking" && is_person(state.old_card))) return state.old_card;
  } else if (is_one_of(card, {"Looted", "Evacuated", "Slipped Out"})) {
    const CardFamily around = card_family(state.location);
    // The location stands in for the notice just when its family is place or landmark: "Looted" in
    // a "Hospital" of family place gives picture 134. Elsewhere the notice keeps its own name.
    if (around == CardFamily::place || around == CardFamily::landmark) return state.location;
  }
  // None of the five notices has a row in the tables, so one that gets this far is not found and
  // `illustration` keeps the earlier number.
  return card;
}

}  // namespace

// An exact, case-sensitive search. An unknown or empty id gives `nullopt`, not a default picture,
// because a default `CardPicture` has number 0, which is itself in use.
std::optional<CardPicture> picture_of(std::string_view card_id) {
  // Filled on the first call and shared by later ones; both tables are constants, so it does not
  // go stale.
  static const PictureIndex index = index_pictures();
  const auto found = index.find(card_id);
  if (found == index.end()) return std::nullopt;
  return found->second;
}

CardPicture illustration(GameState& state) {
  // The fallback wraps the stored number, so a card without a picture is drawn with the one chosen
  // earlier. Say "Worm" was shown and stored 72: a following "Camping", which has no row, gets 72
  // as well.
  const CardPicture picture = picture_of(pictured_card(state)).value_or(CardPicture{state.card_picture});
  // Stored after the look-up, since the fallback reads the earlier value. Calling this again for
  // an unchanged state gives the same number.
  state.card_picture = picture.number;
  return picture;
}

}  // namespace orvane
