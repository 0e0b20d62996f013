// Gives the window only the parts of the picture that changed. Where OpenGL on X can copy a part of a window's back
// buffer to the screen without swapping the two, the back buffer is never replaced, so it can keep the picture
// itself: nothing is copied into it or out of it whole, which a rasteriser on the processor pays for dearly.
#pragma once

#include <SDL.h>

#include "platform/sdl/x_window.h"

namespace orvane {

class WindowCopy {
 public:
  // The renderer's window as the server has it, which must outlive the copy.
  explicit WindowCopy(const XWindow& server) : server_(server) {}

  // Whether the renderer draws on the processor and can show parts of its window's back buffer. Asked once the
  // window is open, and again after the renderer lost its textures.
  bool open(SDL_Renderer* renderer);
  // Shows an area of the back buffer, in its pixels from its top left, once the renderer has drawn it. The area
  // must lie inside the back buffer, which is `buffer_height` rows high.
  void show(const SDL_Rect& area, int buffer_height) const;

 private:
  using Copy = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

  const XWindow& server_;
  Copy copy_ = nullptr;
};

}  // namespace orvane
