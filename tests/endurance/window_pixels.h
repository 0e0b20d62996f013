// What a window on X shows, kept apart from the tests since X's headers define words that others use.
#pragma once

#include <vector>

#include <SDL.h>

namespace orvane {

// The window's size as the X server has it, which for a while after a change may not be what SDL reports.
SDL_Point window_size_on_x(SDL_Window* window);

// The window's pixels as 0xRRGGBB, row by row from the top left.
std::vector<Uint32> window_pixels(SDL_Window* window, int width, int height);

}  // namespace orvane
