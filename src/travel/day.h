// A day on the road or in camp.
#pragma once

#include "core/game.h"

namespace orvane {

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
