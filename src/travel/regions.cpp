/*
 * Keeps the road network as a table of regions and rolls the weather and length of the journeys
 * that start from the current one. A road is entered at both of its ends, so a new one needs two
 * rows changed, and the links of the map screen repeat it. The journey rows count from 1 to 3,
 * with row 4 for scouting. The rolled values stay in the state, guarded by new_weather, so that
 * the destination screen can read them as often as it likes.
 */
#include "travel/regions.h"

#include "engine/numbers.h"

namespace orvane {
namespace {

// No road leads to the last two: they are stumbled upon.
constexpr Region regions[] = {
    {"Bunker", {{"Rangers", "Chambers", "Hermetics"}}},
    {"Rangers", {{"Bunker", "Necronus", "Hub"}}},
    {"Chambers", {{"Bunker", "Hashins", "Outpost"}}},
    {"Hermetics", {{"Bunker", "Settlement", "Tecropolis"}}},
    {"Necronus", {{"Rangers", "Dry Desert"}}},
    {"Hub", {{"Rangers", "Bedouins", "Hashins"}}},
    {"Hashins", {{"Chambers", "Bandids", "Hub"}}},
    {"Outpost", {{"Chambers", "Bandids", "Settlement"}}},
    {"Settlement", {{"Hermetics", "Tribe", "Outpost"}}},
    {"Tecropolis", {{"Hermetics", "Tribe", "Lost Desert"}}},
    {"Bedouins", {{"Hub", "Dry Desert", "Diablo Canyon"}}},
    {"Bandids", {{"Hashins", "Outpost", "Diablo Canyon"}}},
    {"Tribe", {{"Settlement", "Tecropolis", "Diablo Canyon"}}},
    {"Diablo Canyon", {{"Bedouins", "Bandids", "Tribe"}}},
    {"Lost Desert", {{"Tecropolis"}}},
    {"Dry Desert", {{"Bedouins", "Necronus"}}},
    {"Pyramid", {{"Dry Desert"}}},
    {"Robotron", {{"Lost Desert"}}},
};

constexpr Range clear_journey_days{8, 12};

Weather roll_weather(Random& random) {
  if (random.one_in(2)) return Weather::clear;
  return random.pick({Weather::heat_wave, Weather::winds, Weather::sandstorm});
}

// The number behind the enumerator sets the delay, so reordering Weather would change the
// journeys. A value of 2 gives a factor of 1.2, and a roll of 9 days then becomes 10.8, rounded up
// to 11.
double delay_factor(Weather weather) {
  return weather == Weather::clear ? 1 : static_cast<int>(weather) * 0.6;
}

}  // namespace

std::span<const Region> destination_list() {
  return regions;
}

bool is_destination(std::string_view name) {
  return find_row(regions, name) != nullptr;
}

Neighbours display_destination_list(const GameState& state) {
  const Region* region = find_row(regions, state.card);
  // The empty Neighbours has three blank rows, the same form in which a region with fewer than
  // three roads leaves the rest of its rows.
  return region != nullptr ? region->neighbours : Neighbours{};
}

void destination_randomize_days(Game& game) {
  GameState& state = game.state;
  // Without this guard a repeated call would let the player reroll for a shorter journey. A wander
  // day clears the flag, and the next call then rolls again.
  if (state.new_weather) return;
  state.new_weather = true;
  for (Weather& weather : state.days_arrival_option_weather) weather = roll_weather(game.random);
  // Scouting takes the plain 8 to 12 days, without a delay for weather.
  state.days_arrival_option[scouting_row] = game.random.roll(clear_journey_days);
  for (int row = 1; row <= onward_rows; ++row) {
    const double factor = delay_factor(state.days_arrival_option_weather[row]);
    state.days_arrival_option[row] = ceil_int(game.random.roll(clear_journey_days) * factor);
  }
}

std::string_view destination_weather(Weather weather) {
  switch (weather) {
    case Weather::heat_wave:
      return "HEATWAVE";
    case Weather::winds:
      return "WINDS";
    case Weather::sandstorm:
      return "SANDSTORM";
    default:
      return "";
  }
}

}  // namespace orvane
