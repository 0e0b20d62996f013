#include "platform/sdl/window_copy.h"

#include <cstring>
#include <string_view>

#ifdef SDL_VIDEO_DRIVER_X11
#include <X11/Xlib.h>
#endif

namespace orvane {

bool WindowCopy::open(SDL_Renderer* renderer) {
#ifdef SDL_VIDEO_DRIVER_X11
  SDL_RendererInfo info{};
  const char* driver = SDL_GetCurrentVideoDriver();
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl" || driver == nullptr ||
      std::string_view(driver) != "x11" || SDL_GL_GetCurrentContext() == nullptr) {
    return false;
  }
  if (server_.display() == nullptr) return false;
  using Extensions = const char* (*)(void* display, int screen);
  const auto extensions = reinterpret_cast<Extensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  copy_ = reinterpret_cast<Copy>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  if (extensions == nullptr || copy_ == nullptr) return false;
  auto* display = static_cast<Display*>(server_.display());
  const char* names = extensions(display, DefaultScreen(display));
  // A name ends at a space or at the end, so that no longer name that begins with it passes for it.
  const auto has = [names](std::string_view wanted) {
    for (const char* at = names; at != nullptr && (at = std::strstr(at, wanted.data())) != nullptr;
         at += wanted.size()) {
      if (at[wanted.size()] == ' ' || at[wanted.size()] == '\0') return true;
    }
    return false;
  };
  if (!has("GLX_MESA_copy_sub_buffer") || !has("GLX_MESA_query_renderer")) return false;
  // A graphics card swaps its buffers as cheaply as it copies a part, and in step with the screen, so it keeps
  // swapping: this is for a picture drawn on the processor.
  using Renderer = int (*)(int attribute, unsigned* value);
  const auto renderer_query = reinterpret_cast<Renderer>(SDL_GL_GetProcAddress("glXQueryCurrentRendererIntegerMESA"));
  constexpr int accelerated = 0x8186;
  unsigned value = 1;
  return renderer_query != nullptr && renderer_query(accelerated, &value) != 0 && value == 0;
#else
  static_cast<void>(renderer);
  return false;
#endif
}

void WindowCopy::show(const SDL_Rect& area, int buffer_height) const {
  // OpenGL counts a window's rows from the bottom. The copy also flushes what was drawn.
  copy_(server_.display(), server_.id(), area.x, buffer_height - area.y - area.h, area.w, area.h);
}

}  // namespace orvane
