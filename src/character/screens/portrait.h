// The class portrait of the creation screens and the promotion.
#pragma once

#include "core/game.h"

namespace orvane {

void add_character_creation_profile(Game& game);

}  // namespace orvane
