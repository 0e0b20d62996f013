// The fight and death screens.
#pragma once

#include "core/game.h"

namespace orvane {

void open_fight(Game& game);
void open_death(Game& game);

}  // namespace orvane
