// The kinds of card.
#pragma once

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
  place,
  container,
  door,
  key_item,
  supply,
  food,
  gear,
  reading,
  resurrection,
};

CardFamily card_family(std::string_view id);

// A trader, bandit, guide or healer.
bool is_person(std::string_view id);

std::vector<std::string_view> all_card_ids();

}  // namespace orvane
