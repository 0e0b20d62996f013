#include "travel/day.h"

#include <algorithm>

#include "cards/card.h"
#include "combat/outcome.h"
#include "core/standing.h"
#include "core/tuning.h"
#include "encounters/draw.h"
#include "explore/leave.h"
#include "items/equipment_stats.h"

namespace orvane {
namespace {

// On the way to these a camp takes a second ration.
constexpr std::string_view harsh_destinations[] = {"Dry Desert", "Pyramid",     "Volcano",
                                                   "Gate",       "Lost Desert", "Robotron"};
// Whoever camps on one of these wakes on the destination's own card.
constexpr std::string_view camp_return_cards[] = {"Diablo Canyon", "Lost Desert", "Dry Desert", "Robotron",
                                                  "Gate",          "Pyramid",     "Escaped"};

constexpr Range hunger_damage{3, 5};
constexpr Range virus_damage{1, 6};
constexpr int max_virus_decline = 3;
constexpr int damped_virus_growth = 1;

void eat(Game& game, const Meal& meal) {
  GameState& state = game.state;
  state.player_food -= meal.rations;
  if (state.player_food >= 0) {
    state.player_health += game.random.roll(meal.healing);
  } else {
    state.player_health -= game.random.roll(hunger_damage);
    state.player_food = 0;
  }
}

void absorb_radiation(Game& game) {
  if (worn_armor(game.state).radiation > 0) return;
  game.state.player_radiation += game.random.roll(0, max_radiation_growth);
}

void suffer_virus(Game& game) {
  GameState& state = game.state;
  if (state.player_sickness < 1) return;
  const bool damped = worn_armor(state).sickness > 0;
  const int change = game.random.roll(-max_virus_decline, damped ? damped_virus_growth : max_virus_growth);
  state.player_sickness = std::max(state.player_sickness + change, 0);
  // The fever is the body fighting back: the lower the infection, the more often it hurts.
  if (state.player_sickness <= game.random.roll(1, state.player_max_sickness)) {
    state.player_health -= game.random.roll(virus_damage);
  }
}

void wander(Game& game) {
  GameState& state = game.state;
  state.new_weather = false;
  state.location = "Wasteland";
  const Day march{.experience = 0.1, .meal = Meal{state.option_food_travel1, {1, 1 + state.player_camping}}};
  if (spend_day(game, march)) draw_random_encounter(game);
}

std::string_view way_out_of(std::string_view location) {
  if (is_one_of(location, {"Robotron", "Pyramid"})) return "Escaped";
  return location == "Gate" ? "Slipped Out" : "Evacuated";
}

}  // namespace

bool spend_day(Game& game, const Day& day) {
  GameState& state = game.state;
  ++state.day;
  state.player_exp += day.experience;
  if (day.meal) eat(game, *day.meal);
  absorb_radiation(game);
  suffer_virus(game);
  // Capped last, so that healing beyond the maximum still makes up for the day's fever.
  if (day.meal) state.player_health = std::min(state.player_health, state.player_max_health);
  if (!fatal_state(state)) return true;
  check_death_state(game);
  return false;
}

void travel_wasteland_cost(Game& game) {
  game.state.option_food_travel1 = game.random.pick({1, 1, 2});
}

void travel_wasteland(Game& game) {
  // The destination has just been chosen, and for a scouting trip it is the very card on display.
  if (game.stage.screen() == ScreenId::travel_destination) return wander(game);
  switch (leave_mode(game.state)) {
    case LeaveMode::travel:
      return game.stage.request(ScreenId::travel_destination);
    case LeaveMode::run:
    case LeaveMode::wander:
      return wander(game);
    case LeaveMode::evacuate:
      return show_card(game, way_out_of(game.state.location));
    case LeaveMode::explore:
      return draw_random_encounter(game);
  }
}

int camp_rations(const GameState& state) {
  return state.player_food > 1 && is_one_of(state.travel_direction, harsh_destinations) ? 2 : 1;
}

void rest_location(Game& game) {
  GameState& state = game.state;
  if (!spend_day(game, {.meal = Meal{camp_rations(state), {4, 8 + state.player_camping}}})) return;
  state.card = is_one_of(state.card, camp_return_cards) ? state.travel_direction : "Camping";
  card(game);
}

void travel_cost(Game& game) {
  game.state.location = "Wasteland";
  spend_day(game, {});
}

}  // namespace orvane
