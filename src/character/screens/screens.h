// The three creation screens and the promotion.
#pragma once

#include "core/game.h"

namespace orvane {

void open_create_character_background(Game& game);
void open_create_character_statistics(Game& game);
void open_create_character_name(Game& game);
void open_level_up(Game& game);

}  // namespace orvane
