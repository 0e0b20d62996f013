/*
 * Joins the blocks of nine subjects into one table and finds a place's block by its name. Both the
 * table and the index are built when first needed and kept for the rest of the run. A lookup
 * builds the index, which in turn builds the table.
 */
#include "encounters/pools.h"

#include <unordered_map>

#include "encounters/pools/places.h"

namespace orvane {
namespace {

std::vector<LocationBlock> gather_blocks() {
  std::vector<LocationBlock> all;
  for (const auto subject : {pools::wilds, pools::vehicles, pools::aircraft, pools::boats, pools::shops, pools::homes,
                             pools::services, pools::sites, pools::ruins}) {
    for (LocationBlock& block : subject()) all.push_back(std::move(block));
  }
  return all;
}

using BlockIndex = std::unordered_map<std::string_view, const LocationBlock*>;

BlockIndex index_blocks() {
  BlockIndex index;
  for (const LocationBlock& block : encounter_table()) {
    // The pointers stay good because the table is not changed once it is built. An ID in two
    // blocks would lead to the later one.
    for (const std::string_view id : block.ids) index[id] = &block;
  }
  return index;
}

}  // namespace

std::span<const LocationBlock> encounter_table() {
  static const std::vector<LocationBlock> table = gather_blocks();
  return table;
}

const LocationBlock* location_block(std::string_view location) {
  static const BlockIndex index = index_blocks();
  const auto found = index.find(location);
  return found != index.end() ? found->second : nullptr;
}

bool is_known_location(std::string_view location) {
  return location == "Wasteland" || location_block(location) != nullptr;
}

}  // namespace orvane
