// The title, the credits and the in-game menu.
#pragma once

#include "core/game.h"

namespace orvane {

void open_start_game(Game& game);
void open_credits(Game& game);
void open_ingame_menu(Game& game);

// The invisible button over the header's glyph, for the explore and fight screens.
void add_ingame_menu_button(Game& game);

}  // namespace orvane
