// Talking to the people of a faction's home.
#pragma once

#include "core/game.h"

namespace orvane {

// One member of the home on display says one line.
void faction_talk(Game& game);

}  // namespace orvane
