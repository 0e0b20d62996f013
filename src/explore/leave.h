// Leaving a card, and the sound of it.
#pragma once

#include "core/game.h"

namespace orvane {

enum class LeaveMode {
  travel,    // to the choice of a destination
  run,       // from a bandit who bars the way
  wander,    // a day on the road
  evacuate,  // out of a place, from before a door or an enemy
  explore,   // to the place's next card
};

LeaveMode leave_mode(const GameState& state);

// What a press of the leave button does at once, before its action.
void begin_leaving(Game& game);

// A run from a bandit who bars the way; otherwise one step of travel.
void travel_the_wasteland_action(Game& game);

void walk_outdoor(Game& game);
void run(Game& game);

}  // namespace orvane
