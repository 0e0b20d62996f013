// The band along the bottom of the explore and fight screens: the portrait, the bars and the warnings.
#pragma once

#include "core/game.h"

namespace orvane {

void add_status_strip(Game& game);

}  // namespace orvane
