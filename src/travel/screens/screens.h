// The destination, map and mission screens.
#pragma once

#include "core/game.h"

namespace orvane {

void open_travel_destination(Game& game);
void open_map(Game& game);
void open_new_mission(Game& game);
void open_mission_complete(Game& game);

}  // namespace orvane
