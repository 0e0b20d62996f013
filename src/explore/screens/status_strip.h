// The band along the bottom of the explore and fight screens: the portrait, the bars and the warnings.
#pragma once

#include "core/game.h"

namespace orvane {

// Of the health bars, the player's and the opponent's.
inline constexpr Colour blood{232, 72, 32};

void add_status_strip(Game& game);

}  // namespace orvane
