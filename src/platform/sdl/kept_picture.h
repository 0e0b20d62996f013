// Where the desktop's painter keeps the last picture from one frame to the next, and how the window is shown it.
#pragma once

#include <vector>

#include "platform/sdl/sdl_support.h"
#include "platform/sdl/window_copy.h"
#include "platform/sdl/x_window.h"

namespace orvane {

class KeptPicture {
 public:
  enum class Place {
    nowhere,  // the whole list is painted every frame
    texture,  // a target texture the size of the window, all of which the window is given every frame
    window,   // the window's own back buffer, of which the window is shown only what changed
  };
  // What a frame paints into.
  struct Frame {
    Place place = Place::nowhere;
    SDL_Point size{};     // of the picture, in pixels
    SDL_Point offset{};   // where the picture's top left lies on the renderer's window, as SDL counts its pixels
    bool intact = false;  // whether it still holds the last frame's picture
  };

  // The window as the server has it must outlive the kept picture; it is asked once the window is open. A test may
  // keep the picture out of the window, as a graphics card does.
  explicit KeptPicture(const XWindow& server, bool in_window = true)
      : window_allowed_(in_window), window_(server), server_(server) {}

  // At the start of each frame, always on the same renderer.
  Frame begin(SDL_Renderer* renderer);
  // The texture that the frame paints into, or none for the window.
  SDL_Texture* target() const { return texture_.get(); }
  // After an area of the picture, in its pixels, was painted anew; or, once, after all of it and the bars around.
  void painted(const SDL_Rect& area);
  void painted_all() { show_all_ = true; }
  // When the frame is painted: gives the renderer's window the picture kept in a texture.
  void finish(SDL_Renderer* renderer);
  // Shows the window what the frame painted.
  void present(SDL_Renderer* renderer);

  // When the window has lost what it showed, as when it was covered; and so it may have changed size too.
  void show_all() {
    show_all_ = true;
    may_change_size();
  }
  // When the window may have changed size on the server, or soon will: its size is asked of the server for the next
  // few frames. SDL's own new sizes count without this.
  void may_change_size() { unsettled_ = settling_frames; }
  // When the renderer has lost what its targets held; or all of its textures, and perhaps its window's buffers.
  void lose() { frame_.intact = false; }
  void lose_textures();

  Place place() const { return frame_.place; }

 private:
  void choose_place(SDL_Renderer* renderer);
  void fit_texture(SDL_Renderer* renderer);
  void swap(SDL_Renderer* renderer);
  void ask_size(SDL_Point reported);

  // Enough for the server to have given the window the size that SDL reported, on a slow link.
  static constexpr int settling_frames = 10;

  bool window_allowed_;
  bool chosen_ = false;
  WindowCopy window_;
  const XWindow& server_;
  OwnedTexture texture_;
  Frame frame_;
  SDL_Point real_{};      // the window's size on the server as the frame began
  SDL_Point reported_{};  // and as SDL reported it
  int unsettled_ = 1;     // frames left in which the size is asked of the server
  bool asked_ = false;    // whether it was asked as this frame began
  SDL_Point buffer_{};    // the back buffer's, where it is known: until the next swap
  std::vector<SDL_Rect> shown_;
  bool show_all_ = true;
};

}  // namespace orvane
