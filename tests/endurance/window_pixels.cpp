/*
 * Reads a window's size and pixels from the X server, through the handles that SDL gives out. Both
 * functions first ask on_x whether the window is on X11; if not, the size is zero by zero and the
 * pixels stay 0.
 */
#include "endurance/window_pixels.h"

#include <SDL_syswm.h>
#include <X11/Xutil.h>

namespace orvane {
namespace {

bool on_x(SDL_Window* window, SDL_SysWMinfo& system) {
  // SDL reads this version before it fills the struct, so it must be set first.
  SDL_VERSION(&system.version);
  return SDL_GetWindowWMInfo(window, &system) == SDL_TRUE && system.subsystem == SDL_SYSWM_X11;
}

}  // namespace

SDL_Point window_size_on_x(SDL_Window* window) {
  SDL_SysWMinfo system;
  if (!on_x(window, system)) return {};
  XWindowAttributes attributes{};
  XGetWindowAttributes(system.info.x11.display, system.info.x11.window, &attributes);
  return {attributes.width, attributes.height};
}

std::vector<Uint32> window_pixels(SDL_Window* window, int width, int height) {
  SDL_SysWMinfo system;
  std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height);
  if (!on_x(window, system)) return pixels;
  Display* display = system.info.x11.display;
  // Waits until the server has handled what this connection sent, so that the image includes it.
  XSync(display, False);
  XImage* image = XGetImage(display, system.info.x11.window, 0, 0, width, height, AllPlanes, ZPixmap);
  if (image == nullptr) return pixels;
  for (int y = 0; y < height; ++y) {
    // Keeps the low 24 bits: 0xff102030 becomes 0x102030.
    for (int x = 0; x < width; ++x) pixels[y * width + x] = XGetPixel(image, x, y) & 0xffffff;
  }
  XDestroyImage(image);
  return pixels;
}

}  // namespace orvane
