// What can be met where: the pools of every place, and of the road to every destination.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/game_state.h"
#include "engine/random.h"

namespace orvane {

// Card IDs. One that is listed twice is drawn twice as often.
using Pool = std::vector<std::string_view>;

// Decides which check a drawn card must pass.
enum class GroupKind { find, monster, person };

struct Group {
  Range values;  // of the group roll
  GroupKind kind;
  Pool cards;
  bool entry_mirrored = true;  // in the overlay of the test builds
};

// The lowest values of a place's group roll: the relic that a mission wants from here, or else the end of the search.
struct SpecialSlot {
  int values = 1;
  bool looted = true;  // otherwise the place never runs out, and the slot gives way to the first group
  Giver giver = Giver::bunker;
  Pool relics{};
};

struct LocationBlock {
  std::vector<std::string_view> ids;
  SpecialSlot slot;
  std::vector<Group> groups;  // in the order of their values
};

// Its groups own the values 2 to 8; a 1 may be an early arrival.
struct Road {
  std::string_view id;  // the destination
  std::vector<Group> groups;
};

std::span<const LocationBlock> encounter_table();
std::span<const Road> roads();

// Null for a name that has no pools.
const LocationBlock* location_block(std::string_view location);

// "Wasteland", or a place in which cards can be drawn.
bool is_known_location(std::string_view location);

}  // namespace orvane
