// The crossroads card that ends a journey.
#pragma once

#include "core/game.h"

namespace orvane {

// Offers the destination and a nearby place.
void travel_card(Game& game);
void travel_option1(Game& game);
void travel_option2(Game& game);

}  // namespace orvane
