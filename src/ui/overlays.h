// What lies over a whole screen: the fades, the flicker, the shadow, the cursor and the news of the saves.
#pragma once

#include "core/game.h"

namespace orvane {

// Covers the screen within six frames, and stays until the screen changes.
void fade_out(Game& game);
// How many frames ago the screen began to fade out; 0 if it has not.
int frames_faded_out(const Game& game);

// Every screen has these: the fade-in, the flicker, the shadow, the cursor and the news of the saves.
void add_overlays(Game& game);

// The dim backdrop of a screen that is mostly text.
void add_backdrop(Game& game);

}  // namespace orvane
