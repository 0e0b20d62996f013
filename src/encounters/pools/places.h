// The blocks of the encounter table, by subject, and the pools that several subjects share.
//
// A block reads: {location IDs, special slot, {{values of the group roll, kind, cards}, ...}}.
#pragma once

#include "encounters/pools.h"

namespace orvane::pools {

std::vector<LocationBlock> wilds();     // the regions that are entered from their own card
std::vector<LocationBlock> vehicles();  // cars, trucks, buses, armour and trains
std::vector<LocationBlock> aircraft();  // planes, helicopters and spacecraft
std::vector<LocationBlock> boats();     // what the sea left behind
std::vector<LocationBlock> shops();     // shops, eateries and workplaces
std::vector<LocationBlock> homes();     // camps, houses and lodgings
std::vector<LocationBlock> services();  // stations, hospitals and public buildings
std::vector<LocationBlock> sites();     // dumps, graves and whatever lies underground
std::vector<LocationBlock> ruins();     // ruins and sacred places

inline Pool sealed_entrances() {
  return {"Sealed Entrance", "Heavy Sealed Entrance"};
}

inline Pool strong_doors() {
  return {"Metal Door", "Security Door"};
}

inline Pool plain_doors() {
  return {"Wooden Door", "Metal Door"};
}

inline Pool all_doors() {
  return {"Wooden Door", "Metal Door", "Security Door"};
}

inline Pool vermin() {
  return {"Mole", "Fly",    "Bat",        "Hound",    "Brute",    "Roach", "Scorpion",
          "Wasp", "Mantis", "Tarantella", "Protocol", "Security", "Mutant"};
}

}  // namespace orvane::pools
