/*
 * Checks the table of regions and the rolled journey times, then the destination screen and the
 * map by playing them. The screen tests put the player in a region, open the choice of roads and
 * press keys or points, watching the screen, the day and the texts. Roads and arrows on the map
 * are checked by counting drawn lines. Both screens are also searched for texts that collide or
 * leave the screen.
 */
#include <algorithm>
#include <map>
#include <set>

#include "cards/card.h"
#include "core/discovery.h"
#include "support/test_game.h"
#include "travel/regions.h"

namespace orvane {
namespace {

constexpr Vec map_button{325, 140};

// The character comes first, since giving it resets the card and location.
void choose_destination_at(TestGame& test, std::string_view region) {
  test.give_character();
  show_card(test.game, region);
  test.enter(ScreenId::travel_destination);
}

int lines_drawn(const TestGame& test) {
  const std::vector<DrawCommand>& commands = test.app.draw_list().commands;
  return static_cast<int>(std::count_if(commands.begin(), commands.end(), [](const DrawCommand& command) {
    return std::holds_alternative<DrawLine>(command);
  }));
}

TEST(Regions, RoadsRunBothWaysExceptOutOfThePyramidAndRobotron) {
  for (const Region& region : destination_list()) {
    for (const std::string_view name : region.neighbours) {
      // An empty name stands for a road that does not exist.
      if (name.empty()) continue;
      const Region* neighbour = find_row(destination_list(), name);
      ASSERT_NE(neighbour, nullptr) << name;
      // Exactly one of the two must hold. An ordinary region has to be listed by its neighbour in
      // return, while Pyramid and Robotron must not be, so one can leave them by road but not
      // arrive.
      EXPECT_NE(is_one_of(region.id, neighbour->neighbours), is_one_of(region.id, {"Pyramid", "Robotron"}))
          << region.id << " to " << name;
    }
  }
}

TEST(Regions, WeatherStretchesTheJourneyAndHoldsForTheStay) {
  TestGame test;
  std::map<Weather, std::set<int>> days;
  for (int arrival = 0; arrival < 300; ++arrival) {
    // Asks for a new roll. The call sets the flag again, which is why the 99 written after the
    // loop survives.
    test.state.new_weather = false;
    destination_randomize_days(test.game);
    for (int row = 1; row <= onward_rows; ++row) {
      days[test.state.days_arrival_option_weather[row]].insert(test.state.days_arrival_option[row]);
    }
  }
  // Whole sets are compared, so a length that never came up fails as much as a wrong one. The
  // middle journey takes 10 days in clear weather, 12 in heat, 18 in winds and 24 in a sandstorm.
  const decltype(days) expected = {{Weather::clear, {8, 9, 10, 11, 12}},
                                   {Weather::heat_wave, {10, 11, 12, 14, 15}},
                                   {Weather::winds, {15, 17, 18, 20, 22}},
                                   {Weather::sandstorm, {20, 22, 24, 27, 29}}};
  EXPECT_EQ(days, expected);

  test.state.days_arrival_option[1] = 99;
  destination_randomize_days(test.game);
  EXPECT_EQ(test.state.days_arrival_option[1], 99);
}

TEST(DestinationScreen, EveryRegionFitsIt) {
  TestGame test;
  for (const int level : {3, 4}) {
    for (const Region& region : destination_list()) {
      test.state.player_level = level;
      choose_destination_at(test, region.id);
      // Comparing with an empty list, rather than asking whether it is empty, prints the faults on
      // failure.
      EXPECT_EQ(test.layout_faults(), std::vector<std::string>{}) << region.id;
    }
  }
}

TEST(DestinationScreen, AKeyStartsItsJourneyWithADayOnTheRoad) {
  const std::tuple<Key, const char*, int> journeys[] = {
      {Key::w, "Rangers", 21}, {Key::e, "Chambers", 22}, {Key::r, "Hermetics", 23}, {Key::t, "Bunker", 24}};
  for (const auto& [key, destination, days] : journeys) {
    TestGame test;
    choose_destination_at(test, "Bunker");
    // Written once the screen is open, over the days already rolled, so that each road can be told
    // by its number.
    test.state.days_arrival_option = {{21, 22, 23, 24}};
    test.press(key);
    EXPECT_EQ(test.state.travel_direction, destination);
    EXPECT_EQ(test.state.days_arrival, days);
    EXPECT_EQ(test.state.day, 2);
    EXPECT_NE(test.game.stage.screen(), ScreenId::travel_destination);
  }
}

TEST(DestinationScreen, AMissingRoadTakesNoPressAndReturningCostsNothing) {
  TestGame test;
  test.give_character();
  test.state.travel_direction = "Robotron";
  test.state.card = "Escaped";
  test.enter(ScreenId::travel_destination);
  EXPECT_TRUE(test.shows("-   -   [ ROBOTRON REGION ]   -   -"));
  EXPECT_TRUE(test.shows("LOST DESERT"));

  // The second road is one of the dashes here, so its key must do nothing.
  test.press(Key::e);
  test.press(Key::p);  // the sheet's button is hidden here
  test.press(Vec{200, 478});
  EXPECT_EQ(test.game.stage.screen(), ScreenId::travel_destination);
  test.press(Key::y);
  EXPECT_EQ(test.game.stage.screen(), ScreenId::explore);
  EXPECT_EQ(test.state.day, 1);
}

TEST(Map, StaysOpenUnderTheHoldThatOpenedItAndClosesAnywhere) {
  TestGame test;
  choose_destination_at(test, "Bunker");
  // Lasts well beyond the opening of the map, which closes on a press anywhere. The rest of the
  // same hold must not count as that press.
  test.hold(map_button, 40);
  EXPECT_EQ(test.game.stage.screen(), ScreenId::map);
  test.press(Vec{5, 595});
  EXPECT_EQ(test.game.stage.screen(), ScreenId::travel_destination);
}

TEST(Map, ShowsWhatIsDiscoveredAndLinksOnlyKnownNeighbours) {
  constexpr int grid_lines = 8;
  constexpr int arrow_lines = 3;
  TestGame test;
  discover(test.state, "Hub");
  test.enter(ScreenId::map);
  EXPECT_TRUE(test.shows("Bunker[$]") && test.shows("Hub[F]"));
  EXPECT_FALSE(test.shows("Rangers[R]") || test.shows("0"));
  // Two regions are known but no road joins them, so only the grid is drawn.
  EXPECT_EQ(lines_drawn(test), grid_lines);

  test.state.discovery_flags.fill(true);
  test.state.mission[Giver::bunker] = {.quest = "Experimental Drug"};
  test.state.mission[Giver::rangers] = {.quest = "Punk", .key_item = true};
  test.state.mission[Giver::outpost] = {.quest = "Tecropolis", .key_item = true};
  // Entered again so that the map is drawn from the changed state.
  test.enter(ScreenId::map);
  EXPECT_TRUE(test.shows("Experimental Drug") && test.shows("REWARD") && test.shows("Tecropolis"));
  EXPECT_FALSE(test.shows("Punk"));
  // With all regions known there are 22 arrows of three lines each, so 8 + 66 makes 74.
  EXPECT_EQ(lines_drawn(test), grid_lines + 22 * arrow_lines);
  EXPECT_EQ(test.layout_faults(), std::vector<std::string>{});
}

}  // namespace
}  // namespace orvane
