// The buttons that open the game's web pages.
#pragma once

#include "core/game.h"

namespace orvane {

// Those that belong on the open screen in this build.
void add_link_buttons(Game& game);

// The in-game menu's button to the build's own store, on phones and desktops.
void add_review_button(Game& game);

}  // namespace orvane
