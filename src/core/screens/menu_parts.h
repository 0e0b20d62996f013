// What the title, the credits and the in-game menu have in common.
#pragma once

#include "core/game.h"

namespace orvane {

// One of the seven poster figures, picked at random.
void add_pinup_girl(Game& game, Vec at);

// Only on desktop builds.
void add_fullscreen_toggle(Game& game);

}  // namespace orvane
