// The show half of every card.
#pragma once

#include <string_view>

#include "core/game.h"

namespace orvane {

// Sets up the card named in the field `card`, applies what it gives at once, and asks for its screen.
void card(Game& game);

// Names the card, then sets it up.
void show_card(Game& game, std::string_view id);

}  // namespace orvane
