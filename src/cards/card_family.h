// The kinds of card.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace orvane {

enum class CardFamily {
  none,  // no set-up of its own: "Corpse", "Dead", "Dead Body", "Disappeared", "No Trace"
  monster,
  tame,
  terminal,
  trader,
  bandit,
  guide,
  healer,
  death,
  faction_home,
  region,
  landmark,
  crossroads,
  approach,
  notice,
  mystery,
  place,  // one that can be entered
  body,   // "Victim"
  phone,  // "Phone Both"
  container,
  door,
  key_item,
  supply,
  food,
  gear,
  reading,
  resurrection,
};

struct CardEntry {
  CardFamily family = CardFamily::none;
  std::size_t row = 0;  // in the family's table, for a family that has a single one
};

CardEntry card_entry(std::string_view id);
CardFamily card_family(std::string_view id);

// A monster, or the tame "Dogtron".
bool is_creature(std::string_view id);

// A trader, bandit, guide or healer.
bool is_person(std::string_view id);

std::vector<std::string_view> all_card_ids();

}  // namespace orvane
