// A day on the road or in camp.
#pragma once

#include <optional>

#include "core/game.h"

namespace orvane {

struct Meal {
  int rations;
  Range healing;  // only for whoever can afford all of the rations
};

struct Day {
  double experience = 0;
  std::optional<Meal> meal{};
};

// Passes a day, with its radiation and the course of the virus. If it is fatal, starts the death and returns false.
bool spend_day(Game& game, const Day& day);

// Rolls the rations of the next wander day.
void travel_wasteland_cost(Game& game);

// What the leave button does: the destination screen, a wander day, the way out of a place or its next card.
void travel_wasteland(Game& game);

// The rations that a night in camp takes now.
int camp_rations(const GameState& state);
void rest_location(Game& game);

// A day without food or healing, spent on either option of the crossroads card.
void travel_cost(Game& game);

}  // namespace orvane
