// What a window on X shows, kept apart from the tests since X's headers define words that others use.
#pragma once

#include <vector>

#include <SDL.h>

namespace orvane {

// The window's pixels as 0xRRGGBB, row by row from the top left.
std::vector<Uint32> window_pixels(SDL_Window* window, int width, int height);

}  // namespace orvane
