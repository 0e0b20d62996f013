// What missions send the player to fetch or deliver.
#pragma once

#include <string_view>

namespace orvane {

inline constexpr std::string_view bunker_relics[] = {
    "Teddy Bear", "Plutonium Charge",  "Water Chip",   "Neural Net CPU", "Divine Book", "Game Boy",
    "Drake Egg",  "Experimental Drug", "Toilet Paper", "Magic Card",     "Lava Lamp"};
inline constexpr std::string_view necronus_relics[] = {"Coin", "Scroll", "Skull"};

// The Outpost's parcel. It has no card.
inline constexpr std::string_view package_item = "Package";

}  // namespace orvane
