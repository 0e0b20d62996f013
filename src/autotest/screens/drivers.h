// What the "test" and "autotest" builds add to the screens. On other builds both routines add nothing.
#pragma once

#include "core/game.h"

namespace orvane {

// The invisible button in the title's lower right corner that starts the test character.
void add_test_button(Game& game);

// The two drivers that play the game by themselves, and their overlay.
void add_autotest_drivers(Game& game);

}  // namespace orvane
