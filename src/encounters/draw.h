// Drawing the next card.
#pragma once

#include "core/game.h"

namespace orvane {

// The next card of the place being explored, or of the journey.
void draw_random_encounter(Game& game);

// One step of the journey, without the preamble of a draw. Does nothing inside a place.
void draw_random_wasteland(Game& game);

}  // namespace orvane
