// The eighteen regions and the roads between them.
#pragma once

#include "core/game.h"

namespace orvane {

// Rolls weather and days of the onward journeys, once for each arrival.
void destination_randomize_days(Game& game);

}  // namespace orvane
