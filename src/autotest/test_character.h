// The ready-made character of the "test" and "autotest" builds.
#pragma once

#include "core/game.h"

namespace orvane {

// Rich in everything, knowing every region, and standing on the card of a random one.
void create_new_game(Game& game);

}  // namespace orvane
