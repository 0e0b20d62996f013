// The way out of a screen that a press has faded and nothing has replaced.
#pragma once

#include "core/game.h"

namespace orvane {

// For the explore screen: if it stays black, the card is thrown away and another is drawn.
void add_blackscreen_security_counter(Game& game);

}  // namespace orvane
