// The title, the credits and the in-game menu.
#pragma once

#include "core/game.h"

namespace orvane {

void open_start_game(Game& game);
void open_credits(Game& game);
void open_ingame_menu(Game& game);

}  // namespace orvane
