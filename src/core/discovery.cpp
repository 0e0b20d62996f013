/*
 * Finds a region's flag by the position of its name in discoverable_regions, so names and flags
 * must keep the same order and length.
 */
#include "core/discovery.h"

namespace orvane {

bool discovered(const GameState& state, std::string_view region) {
  for (std::size_t i = 0; i < state.discovery_flags.size(); ++i) {
    if (discoverable_regions[i] == region) return state.discovery_flags[i];
  }
  return false;
}

void discover(GameState& state, std::string_view region, bool known) {
  for (std::size_t i = 0; i < state.discovery_flags.size(); ++i) {
    if (discoverable_regions[i] == region) state.discovery_flags[i] = known;
  }
}

}  // namespace orvane
