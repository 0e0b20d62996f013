// The factions' merchants.
#pragma once

#include "core/game.h"

namespace orvane {

void open_bunker_merchant(Game& game);

}  // namespace orvane
