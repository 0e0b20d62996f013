/*
 * Offers two ways on at a crossroads and acts on the one chosen. travel_card() writes both
 * destinations and the ration cost into the game state, and the option functions read them back
 * from there, so it has to run before either of them.
 */
#include "travel/crossroads.h"

#include "cards/card.h"
#include "cards/options.h"
#include "engine/strings.h"
#include "travel/day.h"

namespace orvane {
namespace {

// clang-format off
constexpr std::string_view option_location2[] = {
    "Watch Tower", "Car", "Station Wagon", "Sports Car", "Pickup", "Tanker Truck", "Ice Cream Truck", "Truck", "Van",
    "RV", "Camper", "Bus", "Double Decker Bus", "School Bus", "Police Car", "Fire Truck", "Ambulance", "Airplane",
    "Airliner", "Fighter Plane", "Bomber Plane", "Cargo Plane", "Transport Plane", "Helicopter", "Fighter Copter",
    "Transport Copter", "Recon Copter", "Rowing Boat", "Fishing Boat", "Ship", "Tank", "Train", "Train Cart", "Trash",
    "Oil Rig", "Mini Market", "Super Market", "Shopping Mall", "Gun Store", "Gas Station", "Electronic Shop",
    "Police Station", "Fire Station", "Prison", "Hospital", "Clinic", "Pharmacy", "Cinema", "School", "Bus Station",
    "Bus Stop", "Railway Station", "Air Port", "Diner", "Drive-In", "Cafee", "Bar", "Saloon", "Tent", "Camp",
    "Resting Spot", "Shack", "House", "Mansion", "Apartment Building", "Hotel", "Motel", "Factory", "Bank",
};
// clang-format on

constexpr int days_back_from_detour = 7;

}  // namespace

void travel_card(Game& game) {
  GameState& state = game.state;
  state.card_go_to_1 = state.travel_direction;
  // The picked name is both the wording of the option and what show_card() is given later, so
  // changing an entry in the list changes both.
  state.card_go_to_2 = game.random.pick(option_location2);
  state.option_food_location1 = 0;
  // Rolled once and kept, so that the detour's meal uses the number the option has announced.
  state.option_food_location2 = game.random.roll(1, 2);
  offer_option1(state, cat("visit the ", state.card_go_to_1, ".."));
  offer_option2(state, cat("explore the ", state.card_go_to_2, ".. [ -", state.option_food_location2, " rations ]"));
}

void travel_option1(Game& game) {
  // The straight way spends no day here and earns a tenth of the detour's experience.
  game.state.player_exp += 0.01;
  show_card(game, game.state.card_go_to_1);
}

void travel_option2(Game& game) {
  GameState& state = game.state;
  state.days_arrival = days_back_from_detour;
  // The upper figure grows with player_camping: at 3 the pair is {1, 5}.
  const Day detour{.experience = 0.1, .meal = Meal{state.option_food_location2, {1, 2 + state.player_camping}}};
  // The destination's card comes up only if spend_day() returns true.
  if (spend_day(game, detour)) show_card(game, state.card_go_to_2);
}

}  // namespace orvane
