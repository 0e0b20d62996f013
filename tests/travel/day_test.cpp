/*
 * Runs the routines of travel and camp directly on the game state, without clicks. Effects that
 * depend on chance are measured by repeating a routine from the same state and comparing the least
 * and greatest change with the expected range. The remaining tests set a card, place and
 * destination, run one routine and check the rations, days, weather and card that follow. The
 * fixture gives them a character at half health with high limits, so that changes have room in
 * both directions.
 */
#include "travel/day.h"

#include <set>

#include "cards/card.h"
#include "cards/card_family.h"
#include "engine/strings.h"
#include "support/test_game.h"
#include "travel/crossroads.h"

namespace orvane {
namespace {

class TravelDay : public testing::Test {
 protected:
  TravelDay() {
    test.give_character();
    test.open(ScreenId::explore);
    // Comes after the character is given, which would set these limits back to 20.
    state.player_max_health = state.player_max_radiation = state.player_max_sickness = 100;
    state.player_health = 50;
  }

  // The least and the most by which one go of a routine changes a field.
  Range change_of(int GameState::*field, void (*routine)(Game&)) {
    // The state is put back after each go, but the random generator is not part of it and runs on,
    // so the goes differ.
    const GameState before = state;
    std::set<int> changes;
    for (int go = 0; go < 200; ++go) {
      routine(game);
      changes.insert(state.*field - before.*field);
      state = before;
    }
    // The set is sorted, so its ends are the least and greatest change. Tests compare both ends
    // exactly and rely on 200 goes to reach them.
    return {*changes.begin(), *changes.rbegin()};
  }

  // Must stay the first member: the references below are bound to its parts, and members are
  // initialised in the order they are declared.
  TestGame test;
  Game& game = test.game;
  GameState& state = test.state;
};

// The road's own cards may feed or heal, so these days end in a place or in camp.
TEST_F(TravelDay, HealsOnlyWithFullRations) {
  state.player_camping = 2;
  state.card_go_to_2 = "Car";
  state.option_food_location2 = state.player_food = 2;
  EXPECT_EQ(change_of(&GameState::player_health, travel_option2), (Range{1, 4}));
  EXPECT_EQ(change_of(&GameState::player_food, travel_option2), (Range{-2, -2}));
  EXPECT_EQ(change_of(&GameState::player_health, rest_location), (Range{4, 10}));
  EXPECT_EQ(change_of(&GameState::player_health, travel_cost), (Range{0, 0}));

  // One point below the maximum of 100, a rest that would heal 4 to 10 can give only 1.
  state.player_health = 99;
  EXPECT_EQ(change_of(&GameState::player_health, rest_location), (Range{1, 1}));

  // One ration where two are due: it is still eaten, and health falls instead of rising.
  state.player_food = 1;
  EXPECT_EQ(change_of(&GameState::player_health, travel_option2), (Range{-5, -3}));
  EXPECT_EQ(change_of(&GameState::player_food, travel_option2), (Range{-1, -1}));
}

TEST_F(TravelDay, ArmourKeepsOffRadiationAndDampsTheVirus) {
  // Each row has the armour, the most radiation a day adds and the most the virus grows.
  const std::tuple<const char*, int, int> suits[] = {
      {"-", 2, 6}, {"Hazmat Suit", 0, 6}, {"Hazmat Armor", 0, 6}, {"Vent Suit", 2, 1}, {"Astro Suit", 0, 1}};
  // High enough that a fall of 3 is not cut off at zero.
  state.player_sickness = 10;
  for (const auto& [armour, radiation, virus] : suits) {
    state.player_armor.name = armour;
    EXPECT_EQ(change_of(&GameState::player_radiation, travel_cost), (Range{0, radiation})) << armour;
    EXPECT_EQ(change_of(&GameState::player_sickness, travel_cost), (Range{-3, virus})) << armour;
  }
}

TEST_F(TravelDay, AFadingVirusHurtsAndStopsAtNothing) {
  EXPECT_EQ(change_of(&GameState::player_sickness, travel_cost), (Range{0, 0}));
  // The fall of up to 3 stops at zero, so from 1 the lowest change is -1.
  state.player_sickness = 1;
  EXPECT_EQ(change_of(&GameState::player_sickness, travel_cost), (Range{-1, 6}));
  EXPECT_EQ(change_of(&GameState::player_health, travel_cost).low, -6);
}

TEST_F(TravelDay, CampTakesWhatItsCaptionSaysAndWakesInTheRightPlace) {
  struct Night {
    const char* card;
    const char* destination;
    int rations;
    int cost;
    const char* waking;
  };
  const Night nights[] = {{"Dry Desert", "Dry Desert", 2, 2, "Dry Desert"},
                          {"Dry Desert", "Dry Desert", 1, 1, "Dry Desert"},
                          {"Diablo Canyon", "Diablo Canyon", 5, 1, "Diablo Canyon"},
                          {"Escaped", "Robotron", 5, 2, "Robotron"},
                          {"Looted", "Lost Desert", 5, 2, "Camping"},
                          {"Camping", "Hub", 5, 1, "Camping"}};
  // Food and destination are set before the card is shown, because the caption already names the
  // cost. With one ration left in the Dry Desert it must say 1, not 2.
  for (const Night& night : nights) {
    SCOPED_TRACE(night.card);
    state.travel_direction = night.destination;
    state.player_food = night.rations;
    // Restored each night, so that harm from a hungry one does not carry over.
    state.player_health = 50;
    show_card(game, night.card);
    EXPECT_NE(state.option_text2.find(cat("rations -", night.cost)), std::string::npos) << state.option_text2;
    rest_location(game);
    EXPECT_EQ(state.player_food, night.rations - night.cost);
    EXPECT_EQ(state.card, night.waking);
  }
}

TEST_F(TravelDay, OnlyTheOpenRoadCostsADay) {
  struct Leaving {
    const char* card;
    const char* location;
    int days;
    // Null where the next card is left to chance and not checked.
    const char* next = nullptr;
  };
  const Leaving leavings[] = {{"Bunker", "Wasteland", 0, "Bunker"},
                              {"Escaped", "Wasteland", 0, "Escaped"},
                              {"Metal Door", "Bank", 0, "Evacuated"},
                              {"Stealth", "Pyramid", 0, "Escaped"},
                              {"Stealth", "Gate", 0, "Slipped Out"},
                              {"Crate", "Bank", 0},
                              {"Stealth", "Wasteland", 1},
                              {"Looted", "Bank", 1}};
  for (const Leaving& leaving : leavings) {
    SCOPED_TRACE(cat(leaving.card, " in ", leaving.location));
    state.card = leaving.card;
    state.location = leaving.location;
    state.day = 0;
    // Set beforehand, so that a day on the road is seen to clear it and a free departure to leave
    // it alone.
    state.new_weather = true;
    travel_wasteland(game);
    EXPECT_EQ(state.day, leaving.days);
    EXPECT_EQ(state.new_weather, leaving.days == 0);
    // A free departure keeps its place unless it ends in an escape. Stealth at the Gate stays
    // there with Slipped Out, while Stealth in the Pyramid gives Escaped and leads to the
    // Wasteland.
    EXPECT_EQ(state.location, leaving.days == 0 && state.card != "Escaped" ? leaving.location : "Wasteland");
    EXPECT_TRUE(leaving.next == nullptr || state.card == leaving.next) << state.card;
  }
}

TEST_F(TravelDay, AFatalDayDrawsNoCard) {
  state.card = "Car";
  state.player_health = 3;
  state.player_food = 0;
  travel_wasteland(game);
  EXPECT_LE(state.player_health, 0);
  EXPECT_EQ(state.card, "Car");
  // The counter still at zero is a second sign that the day ended before a card was drawn.
  EXPECT_EQ(state.bunker_counter, 0);
}

TEST_F(TravelDay, TheCrossroadsOffersTheDestinationAndRealPlaces) {
  state.travel_direction = "Hub";
  std::set<std::string> places;
  for (int go = 0; go < 1000; ++go) {
    travel_card(game);
    places.insert(state.card_go_to_2);
    ASSERT_EQ(card_family(state.card_go_to_2), CardFamily::place) << state.card_go_to_2;
  }
  // An exact count: a place added to or taken from the draw changes it. The many goes are there so
  // that each place turns up.
  EXPECT_EQ(places.size(), 69U);
  EXPECT_EQ(state.option_text1, "visit the Hub..");

  state.player_health = 0;
  travel_cost(game);
  travel_option1(game);
  EXPECT_EQ(state.card, "Hub") << "even after a fatal day";
}

}  // namespace
}  // namespace orvane
