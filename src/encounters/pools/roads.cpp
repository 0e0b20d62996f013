// The pools of the road, by destination.
#include "encounters/pools.h"

namespace orvane {
namespace {

// clang-format off
Pool common_places() {
  // The finds on the roads to the Bunker, Rangers, Chambers and Outpost, where they form the first
  // group with the values 2 to 4. A rolled 1 becomes a 2 while more than four steps remain, so the
  // pool then has 4 values of 8; closer to the end it has 3, as a 1 leads to the crossroads. Far
  // out, each of the 79 entries has 4/8 times 1/79, or 1 chance in 158. House, Mansion and
  // Apartment Building are three entries with one block between them, so that block has three
  // times the chance.
  return {"Mini Market", "Super Market", "Shopping Mall", "Gun Store", "Gas Station", "Electronic Shop",
          "Police Station", "Fire Station", "Prison", "Hospital", "Clinic", "Pharmacy", "Cinema", "School",
          "Bus Station", "Bus Stop", "Railway Station", "Air Port", "Diner", "Drive-In", "Cafee", "Bar", "Saloon",
          "Tent", "Camp", "Resting Spot", "Toilet", "Shack", "Farm", "House", "Mansion", "Apartment Building", "Hotel",
          "Motel", "Graveyard", "Church", "Watch Tower", "Car", "Station Wagon", "Sports Car", "Pickup",
          "Ice Cream Truck", "Tanker Truck", "Truck", "Van", "RV", "Camper", "Bus", "Double Decker Bus", "School Bus",
          "Police Car", "Fire Truck", "Ambulance", "Airplane", "Airliner", "Airliner Wreckage", "Fighter Plane",
          "Bomber Plane", "Cargo Plane", "Transport Plane", "Helicopter", "Fighter Copter", "Transport Copter",
          "Recon Copter", "Rowing Boat", "Fishing Boat", "Ship", "Ship Wreckage", "Patrol Ship", "APC", "Tank", "Train",
          "Train Cart", "Trash", "Drop Bag", "Victim", "Bank", "Mystery", "Mushroom"};
}

// The finds on the roads to the Hashins and the Bandids. Compared with the common places, this
// list has no cars, trucks or buses and no hospital, police station or fire station, but adds the
// fifteen places from Trench to Sanctuary. The two roads weigh it differently: the Hashins give it
// the values 2 to 4, the Bandids only 2 and 3. On both it is the first group and so also receives
// a 1 that was turned into a 2.
Pool outland_places() {
  // With 61 entries and more than four steps to go, a given place has 4/8 times 1/61, or 1 chance
  // in 122, on the road to the Hashins, and 3/8 times 1/61, about 1 in 163, on the road to the
  // Bandids. The list holds views, not copies of the names. That works because string literals
  // last as long as the program; a name put together at run time would be gone before the card is
  // drawn.
  return {"Mini Market", "Prison", "Clinic", "Pharmacy", "Cinema", "Bus Stop", "Railway Station", "Diner", "Drive-In",
          "Bar", "Saloon", "Tent", "Camp", "Resting Spot", "Toilet", "Shack", "Farm", "House", "Mansion",
          "Apartment Building", "Hotel", "Graveyard", "Watch Tower", "Airplane", "Airliner", "Airliner Wreckage",
          "Fighter Plane", "Bomber Plane", "Cargo Plane", "Transport Plane", "Helicopter", "Fighter Copter",
          "Transport Copter", "Recon Copter", "Rowing Boat", "Fishing Boat", "Ship", "Ship Wreckage", "Patrol Ship",
          "Train", "Train Cart", "Trash", "Drop Bag", "Victim", "Trench", "Tunnel Complex", "Manhole", "Cave", "Lair",
          "Mine", "Castle", "Fort", "Dwelling", "Huts", "Rubble", "Ruins", "Forum", "Temple", "Sanctuary", "Mystery",
          "Mushroom"};
}

// The monsters on the roads to the Rangers and the Chambers, with the values 5 to 7. The Bunker's
// road has the same list without Pig, and Diablo Canyon has it with Rex and Wolf added. Both are
// written out in the table, so a monster added here reaches neither.
Pool field_monsters() {
  // Each of the 23 entries has 3/8 times 1/23, about 1 chance in 61, per step. These odds hold at
  // any distance until the step that arrives, because a 1 turned into a 2 goes to the first group
  // and not to this one. The list itself does not make its cards monsters: the kind beside it in
  // the table does, and the same name in a find group takes the check for finds.
  return {"Vine", "Bird", "Mole", "Snake", "Owl", "Hound", "Pig", "Brute", "Gator", "Bug", "Scorpion", "Wasp", "Mantis",
          "Mutant", "Drake", "Bigfoot", "Fly", "Dragoon", "Komodo", "Monkey", "Cat", "Corpronator", "Shroom"};
}

// The field monsters without Vine, Bird, Bug and Fly, for the roads to the Hub and the Outpost.
// The two lists are independent, so a monster meant for all four roads has to be entered in both.
Pool road_monsters() {
  // Nineteen entries share the values 5 to 7, which gives each 3/8 times 1/19, about 1 chance in
  // 51. Leaving out four names does not make monsters rarer on these roads; it makes each
  // remaining one a little more frequent. To change how often monsters appear at all, change the
  // values in the table instead.
  return {"Mole", "Snake", "Owl", "Hound", "Pig", "Brute", "Gator", "Scorpion", "Wasp", "Mantis", "Mutant", "Drake",
          "Bigfoot", "Dragoon", "Komodo", "Monkey", "Cat", "Corpronator", "Shroom"};
}

// The people on the roads to the Bunker and the Chambers, on the value 8 alone. Several other
// roads write out a variant: the Outpost leaves out the Lookout, the Hub leaves out the Lookout
// and the Scout, and the Rangers leave out the Scout and the six of the bandit gang but add a
// Ranger.
Pool road_people() {
  // Each of the 21 entries has 1/8 times 1/21, or 1 chance in 168. Six of them, from Punk to
  // Psychopath, are the names of the bandit gang, so a person drawn here is one of those in 6 of
  // 21 cases, or 2 in 7. They are typed in again and not taken from that pool, so a name added to
  // the gang does not appear here. The order has no effect on the test overlay, since a person's
  // entry roll is recorded as 0.
  return {"Scavenger", "Bulleteer", "Engineer", "Fueler", "Trapper", "Alchemist", "Explosionist", "Punk", "Thug",
          "Scum", "Bandit", "Outlaw", "Psychopath", "Explorer", "Pathfinder", "Tracker", "Lookout", "Scout", "Healer",
          "Witch", "Virologist"};
}

// How often the gang turns up depends on the values each road gives it: only 8 for the Hashins, 7
// and 8 for Diablo Canyon, and 5 to 8 for the Bandids. That makes 1, 2 and 4 of the 8 possible
// rolls, so every second roll on the road to the Bandids lands on this pool.
Pool bandit_gang() {
  // Each of the six names has 1 chance in 48 on the road to the Hashins, 1 in 24 on the one to
  // Diablo Canyon and 1 in 12 on the one to the Bandids. A seventh name would lower these to 1 in
  // 56, 28 and 14 and leave the number of gang encounters as it is.
  return {"Punk", "Thug", "Scum", "Bandit", "Outlaw", "Psychopath"};
}
// clang-format on

}  // namespace

// Built once, at the first call, so the span and rows found through it stay valid for the whole
// run. Each road begins at 2 and must reach 8: a roll above its last group would show no card. A 1
// turned into a 2 also lands in the first group, so Victim, with one value on the way to Diablo
// Canyon, has 2 of 8 far out. Mushroom stands twice among 27 entries there, and Drop Bag twice
// among 23 in the Dry Desert. The false in the Lost Desert keeps that group's entry roll at 0 in
// the overlay.
std::span<const Road> roads() {
  using enum GroupKind;
  // clang-format off
  static const Road table[] = {
    {"Bunker", {
      {{2, 4}, find, common_places()},
      {{5, 7}, monster, {"Vine", "Bird", "Mole", "Snake", "Owl", "Hound", "Brute", "Gator", "Bug", "Scorpion", "Wasp",
          "Mantis", "Mutant", "Drake", "Bigfoot", "Fly", "Dragoon", "Komodo", "Monkey", "Cat", "Corpronator",
          "Shroom"}},
      {{8, 8}, person, road_people()},
    }},
    {"Rangers", {
      {{2, 4}, find, common_places()},
      {{5, 7}, monster, field_monsters()},
      {{8, 8}, person, {"Scavenger", "Bulleteer", "Engineer", "Fueler", "Trapper", "Alchemist", "Explosionist",
          "Explorer", "Pathfinder", "Tracker", "Lookout", "Ranger", "Healer", "Witch", "Virologist"}},
    }},
    {"Chambers", {
      {{2, 4}, find, common_places()},
      {{5, 7}, monster, field_monsters()},
      {{8, 8}, person, road_people()},
    }},
    {"Hermetics", {
      {{2, 4}, find, {"Clinic", "Pharmacy", "Bus Stop", "Railway Station", "Diner", "Drive-In", "Cafee", "Saloon",
          "Tent", "Camp", "Resting Spot", "Toilet", "Shack", "Farm", "Motel", "Graveyard", "Church", "Watch Tower",
          "Car", "Station Wagon", "Sports Car", "Pickup", "Ice Cream Truck", "Tanker Truck", "Truck", "Van", "RV",
          "Camper", "Bus", "Double Decker Bus", "School Bus", "Police Car", "Fire Truck", "Ambulance", "Airplane",
          "Airliner", "Airliner Wreckage", "Fighter Plane", "Bomber Plane", "Cargo Plane", "Transport Plane",
          "Helicopter", "Fighter Copter", "Transport Copter", "Recon Copter", "Rowing Boat", "Fishing Boat", "Ship",
          "Ship Wreckage", "Patrol Ship", "APC", "Tank", "Train", "Train Cart", "Trash", "Drop Bag", "Victim", "Trench",
          "Tunnel Complex", "Cave", "Lair", "Mine", "Dwelling", "Huts", "Rubble", "Ruins", "Mystery", "Mushroom"}},
      {{5, 7}, monster, {"Mole", "Snake", "Owl", "Hound", "Brute", "Gator", "Bug", "Scorpion", "Wasp", "Mantis",
          "Mutant", "Drake", "Bigfoot", "Fly", "Dragoon", "Komodo", "Monkey", "Cat", "Wolf"}},
      {{8, 8}, person, {"Healer", "Witch", "Virologist", "Lookout"}},
    }},
    {"Hub", {
      {{2, 4}, find, {"Police Station", "Fire Station", "Prison", "Hospital", "Clinic", "Pharmacy", "Bus Stop",
          "Railway Station", "Air Port", "Diner", "Drive-In", "Cafee", "Saloon", "Tent", "Camp", "Resting Spot",
          "Toilet", "Farm", "Motel", "Graveyard", "Church", "Junkyard", "Factory", "Oil Rig", "Power Plant",
          "Space Pod", "Space Station", "Watch Tower", "Car", "Station Wagon", "Sports Car", "Pickup",
          "Ice Cream Truck", "Tanker Truck", "Truck", "Van", "RV", "Camper", "Bus", "Double Decker Bus", "Police Car",
          "Fire Truck", "Ambulance", "Airplane", "Airliner", "Airliner Wreckage", "Fighter Plane", "Bomber Plane",
          "Cargo Plane", "Transport Plane", "Helicopter", "Fighter Copter", "Transport Copter", "Recon Copter",
          "Rowing Boat", "Fishing Boat", "Ship", "Ship Wreckage", "Patrol Ship", "APC", "Tank", "Train", "Train Cart",
          "Trash", "Drop Bag", "Victim", "Manhole", "Cave", "Lair", "Mine", "Bunker Complex", "Mystery", "Mushroom"}},
      {{5, 7}, monster, road_monsters()},
      {{8, 8}, person, {"Scavenger", "Bulleteer", "Engineer", "Fueler", "Trapper", "Alchemist", "Explosionist", "Punk",
          "Thug", "Scum", "Bandit", "Outlaw", "Psychopath", "Explorer", "Pathfinder", "Tracker", "Healer", "Witch",
          "Virologist"}},
    }},
    {"Hashins", {
      {{2, 4}, find, outland_places()},
      {{5, 7}, monster, {"Mole", "Snake", "Owl", "Hound", "Brute", "Gator", "Bug", "Scorpion", "Wasp", "Mantis",
          "Mutant", "Drake", "Bigfoot", "Dragoon", "Komodo", "Monkey", "Cat", "Shroom"}},
      {{8, 8}, person, bandit_gang()},
    }},
    {"Necronus", {
      {{2, 3}, find, {"Graveyard", "Rowing Boat", "Fishing Boat", "Ship", "Ship Wreckage", "Patrol Ship", "Trash",
          "Drop Bag", "Victim", "Trench", "Tunnel Complex", "Cave", "Lair", "Mine", "Castle", "Fort", "Dwelling",
          "Huts", "Rubble", "Ruins", "Forum", "Temple", "Sanctuary", "Dome", "Crypt", "Tomb", "Mushroom"}},
      {{4, 8}, monster, {"Mole", "Snake", "Owl", "Hound", "Puss", "Bat", "Monkey", "Bug", "Worm", "Scorpion", "Mutant",
          "Drake", "Wolf", "Creeper"}},
    }},
    {"Outpost", {
      {{2, 4}, find, common_places()},
      {{5, 7}, monster, road_monsters()},
      {{8, 8}, person, {"Scavenger", "Bulleteer", "Engineer", "Fueler", "Trapper", "Alchemist", "Explosionist", "Punk",
          "Thug", "Scum", "Bandit", "Outlaw", "Psychopath", "Explorer", "Pathfinder", "Tracker", "Scout", "Healer",
          "Witch", "Virologist"}},
    }},
    {"Tecropolis", {
      {{2, 4}, find, {"Super Market", "Shopping Mall", "Gun Store", "Gas Station", "Electronic Shop", "Police Station",
          "Fire Station", "Prison", "Hospital", "Clinic", "Pharmacy", "Bus Station", "Bus Stop", "Railway Station",
          "Air Port", "Diner", "Drive-In", "Cafee", "Bar", "Toilet", "House", "Mansion", "Apartment Building", "Hotel",
          "Graveyard", "Church", "Junkyard", "Factory", "Oil Rig", "Power Plant", "Space Pod", "Space Station",
          "Watch Tower", "Police Car", "Fire Truck", "Ambulance", "Airplane", "Airliner", "Airliner Wreckage",
          "Fighter Plane", "Bomber Plane", "Cargo Plane", "Transport Plane", "Helicopter", "Fighter Copter",
          "Transport Copter", "Recon Copter", "Ship", "Ship Wreckage", "Patrol Ship", "APC", "Tank", "Train",
          "Train Cart", "Trash", "Drop Bag", "Victim", "Bank", "Trench", "Tunnel Complex", "Manhole", "Cave", "Lair",
          "Mine", "Bunker Complex", "UFO", "Mystery", "Mushroom"}},
      {{5, 7}, monster, {"Mole", "Owl", "Hound", "Bug", "Scorpion", "Wasp", "Mutant", "Monkey", "Robot", "Protocol",
          "Slave", "Electron", "Corpronator", "Security", "Destroyer"}},
      {{8, 8}, person, {"Scavenger", "Engineer", "Punk", "Thug", "Scum", "Bandit", "Outlaw", "Psychopath"}},
    }},
    {"Bandids", {
      {{2, 3}, find, outland_places()},
      {{4, 4}, monster, {"Mole", "Snake", "Owl", "Hound", "Brute", "Gator", "Bug", "Scorpion", "Wasp", "Mantis",
          "Mutant", "Drake", "Bigfoot", "Dragoon", "Komodo", "Monkey", "Cat", "Wolf", "Creeper"}},
      {{5, 8}, person, bandit_gang()},
    }},
    {"Tribe", {
      {{2, 3}, find, {"Tent", "Camp", "Graveyard", "Watch Tower", "Airplane", "Airliner", "Airliner Wreckage",
          "Fighter Plane", "Bomber Plane", "Cargo Plane", "Transport Plane", "Helicopter", "Fighter Copter",
          "Transport Copter", "Recon Copter", "Rowing Boat", "Fishing Boat", "Ship", "Ship Wreckage", "Patrol Ship",
          "Trash", "Drop Bag", "Victim", "Trench", "Tunnel Complex", "Manhole", "Cave", "Lair", "Mine", "Castle",
          "Fort", "Dwelling", "Huts", "Rubble", "Ruins", "Temple", "Sanctuary", "Crypt", "Tomb", "UFO", "Mystery",
          "Mushroom"}},
      {{4, 8}, monster, {"Vine", "Bird", "Mole", "Snake", "Owl", "Bug", "Scorpion", "Wasp", "Mantis", "Pig", "Mutant",
          "Fly", "Dragoon", "Monkey", "Komodo", "Cat", "Brute", "Gator", "Drake", "Rex", "Bigfoot", "Wolf"}},
    }},
    {"Bedouins", {
      {{2, 3}, find, {"Pharmacy", "Cinema", "Railway Station", "Tent", "Camp", "Farm", "House", "Mansion",
          "Apartment Building", "Motel", "Graveyard", "Church", "Watch Tower", "Car", "Truck", "Camper", "Airplane",
          "Airliner", "Airliner Wreckage", "Fighter Plane", "Cargo Plane", "Transport Plane", "Fighter Copter",
          "Transport Copter", "Rowing Boat", "Fishing Boat", "Ship", "Ship Wreckage", "Patrol Ship", "APC", "Tank",
          "Train", "Train Cart", "Trash", "Drop Bag", "Victim", "Trench", "Tunnel Complex", "Cave", "Lair", "Mine",
          "Castle", "Fort", "Dwelling", "Huts", "Rubble", "Ruins", "Forum", "Temple", "Sanctuary", "Dome", "Crypt",
          "Tomb", "Mystery", "Mushroom"}},
      {{4, 7}, monster, {"Mole", "Snake", "Owl", "Bug", "Scorpion", "Wasp", "Mutant", "Drake", "Bigfoot", "Worm",
          "Dragoon", "Komodo", "Monkey", "Cat", "Creeper"}},
      {{8, 8}, person, {"Scavenger", "Bulleteer", "Alchemist", "Bandit", "Psychopath", "Pathfinder", "Witch"}},
    }},
    {"Settlement", {
      {{2, 4}, find, {"Gas Station", "Electronic Shop", "Police Station", "Fire Station", "Hospital", "Clinic",
          "Pharmacy", "Cinema", "School", "Bus Station", "Bus Stop", "Railway Station", "Air Port", "Diner", "Drive-In",
          "Cafee", "Bar", "Saloon", "Tent", "Camp", "Resting Spot", "Toilet", "Shack", "Farm", "House", "Mansion",
          "Apartment Building", "Motel", "Graveyard", "Church", "Junkyard", "Watch Tower", "Car", "Station Wagon",
          "Sports Car", "Pickup", "Ice Cream Truck", "Tanker Truck", "Truck", "Van", "RV", "Camper", "Bus",
          "Double Decker Bus", "School Bus", "Police Car", "Fire Truck", "Ambulance", "Airplane", "Airliner",
          "Airliner Wreckage", "Cargo Plane", "Transport Plane", "Helicopter", "Rowing Boat", "Fishing Boat", "Ship",
          "Ship Wreckage", "Train", "Train Cart", "Trash", "Drop Bag", "Victim", "Trench", "Tunnel Complex", "Manhole",
          "Cave", "Lair", "Mine", "Dwelling", "Huts", "Ruins", "Forum", "Sanctuary", "Mystery", "Mushroom"}},
      {{5, 7}, monster, {"Vine", "Bird", "Mole", "Snake", "Owl", "Hound", "Pig", "Brute", "Gator", "Bug", "Scorpion",
          "Wasp", "Mantis", "Mutant", "Drake", "Bigfoot", "Rex", "Dragoon", "Komodo", "Monkey", "Cat", "Wolf",
          "Shroom"}},
      {{8, 8}, person, {"Scavenger", "Bulleteer", "Engineer", "Fueler", "Trapper", "Alchemist", "Explosionist", "Punk",
          "Thug", "Scum", "Bandit", "Outlaw", "Psychopath", "Explorer", "Pathfinder", "Tracker", "Ranger", "Healer",
          "Witch", "Virologist"}},
    }},
    {"Diablo Canyon", {
      {{2, 2}, find, {"Victim"}},
      {{3, 3}, find, {"Briefcase", "Suitcase", "Trunk", "Bag", "Backpack", "Duffle Bag", "Drop Bag", "Toolbox",
          "Doctors Bag", "Cooler", "Picnic Basket", "Lunch Box", "Wooden Crate", "Shipping Crate", "Chest Box", "Chest",
          "Military Box", "Heavy Military Box", "Ammunition Box", "Heavy Ammunition Box", "Military Crate",
          "Heavy Military Crate", "Coffin", "Sarcophagus", "Urn", "Mushroom", "Mushroom"}},
      {{4, 6}, monster, {"Vine", "Bird", "Mole", "Snake", "Owl", "Hound", "Pig", "Brute", "Gator", "Bug", "Scorpion",
          "Wasp", "Mantis", "Mutant", "Drake", "Bigfoot", "Rex", "Wolf", "Fly", "Dragoon", "Komodo", "Monkey", "Cat",
          "Corpronator", "Shroom"}},
      {{7, 8}, person, bandit_gang()},
    }},
    {"Dry Desert", {
      // As a find, this mutant passes no level gate and cannot be stalked.
      {{2, 2}, find, {"Victim", "Mutant"}},
      {{3, 3}, find, {"Tent", "Camp", "House", "Mansion", "Apartment Building", "Graveyard", "Airliner",
          "Fighter Plane", "Cargo Plane", "Transport Plane", "Fishing Boat", "APC", "Tank", "Tunnel Complex", "Huts",
          "Rubble", "Ruins", "Crypt", "Tomb", "Volcano"}},
      {{4, 5}, find, {"Drop Bag", "Mystery", "Mushroom", "Briefcase", "Suitcase", "Bag", "Backpack", "Duffle Bag",
          "Drop Bag", "Doctors Bag", "Wooden Crate", "Shipping Crate", "Chest Box", "Chest", "Military Box",
          "Heavy Military Box", "Ammunition Box", "Heavy Ammunition Box", "Military Crate", "Heavy Military Crate",
          "Coffin", "Sarcophagus", "Urn"}},
      {{6, 6}, monster, {"Drake", "Komodo", "Dragoon"}},
      {{7, 8}, monster, {"Bug", "Mole", "Snake", "Owl", "Puss", "Fly", "Toad", "Wasp", "Scorpion", "Worm", "Tarantella",
          "Creeper", "Wolf"}},
    }},
    {"Lost Desert", {
      {{2, 3}, find, {"Briefcase", "Suitcase", "Trunk", "Bag", "Backpack", "Duffle Bag", "Drop Bag", "Doctors Bag",
          "Cooler", "Wooden Crate", "Shipping Crate", "Military Box", "Heavy Military Box", "Ammunition Box",
          "Heavy Ammunition Box", "Military Crate", "Heavy Military Crate", "Coffin", "Urn", "Mushroom"}},
      {{4, 4}, monster, {"Mutant"}},
      {{5, 5}, monster, {"Snake", "Hound", "Scorpion", "Bigfoot", "Wolf", "Komodo", "Monkey"}},
      {{6, 6}, monster, {"Corpronator", "Security", "Destroyer", "Spidertron"}},
      {{7, 8}, find, {"Power Plant", "Space Station", "Motel", "Oil Rig", "Prison", "Bunker Complex", "Tank",
          "Cargo Plane", "Fighter Plane", "APC", "Transport Copter", "Space Pod"}, false},
    }},
    {"Robotron", {
      {{2, 4}, find, {"Briefcase", "Suitcase", "Trunk", "Bag", "Backpack", "Duffle Bag", "Drop Bag", "Doctors Bag",
          "Cooler", "Wooden Crate", "Shipping Crate", "Victim"}},
      {{5, 8}, monster, {"Corpronator", "Security", "Destroyer", "Spidertron", "Creeper"}},
    }},
    {"Pyramid", {
      {{2, 4}, find, {"Briefcase", "Suitcase", "Trunk", "Bag", "Backpack", "Duffle Bag", "Drop Bag", "Doctors Bag",
          "Cooler", "Wooden Crate", "Shipping Crate", "Military Box", "Heavy Military Box", "Ammunition Box",
          "Heavy Ammunition Box", "Military Crate", "Heavy Military Crate"}},
      {{5, 8}, monster, {"Robot", "Protocol", "Slave", "Electron", "Corpronator", "Security", "Destroyer"}},
    }},
  };
  // clang-format on
  return table;
}

}  // namespace orvane
