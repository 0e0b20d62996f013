// The eighteen regions and the roads between them.
#pragma once

#include <span>
#include <string_view>

#include "core/game.h"

namespace orvane {

inline constexpr int onward_rows = 3;
// The last of `days_arrival_option`: a journey that ends where it began.
inline constexpr int scouting_row = 4;

// Where each row of the destination screen leads. A row without a road is empty.
using Neighbours = Numbered<std::string_view, onward_rows>;

struct Region {
  std::string_view id;
  Neighbours neighbours;
};

std::span<const Region> destination_list();

// Whether a journey can lead there, and so whether `travel_direction` may hold it.
bool is_destination(std::string_view name);

// The neighbours of the card on display; none if it is no region.
Neighbours display_destination_list(const GameState& state);

// Rolls weather and days of the onward journeys, once for each arrival.
void destination_randomize_days(Game& game);

// Clear weather has no caption.
std::string_view destination_weather(Weather weather);

}  // namespace orvane
