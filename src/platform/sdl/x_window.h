// The game's window as the X server has it, which SDL learns late or not at all: its size, whether the window
// manager shows it fullscreen, and where the pointer is over it. Every question is a round trip to the server.
// The platform opens one, on SDL's own connection to the server, and hands it to the parts that ask the server.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <SDL.h>

namespace orvane {

class XWindow {
 public:
  XWindow();
  ~XWindow();
  XWindow(const XWindow&) = delete;
  XWindow& operator=(const XWindow&) = delete;

  // Once, after the renderer is made, which may make the window anew. False, and every answer empty, where the
  // window is not on X.
  bool open(SDL_Window* window);
  // The connection and the window, for what asks the server through another library than Xlib: empty until open.
  void* display() const { return display_; }
  unsigned long id() const { return window_; }

  // SDL reports a new size before the server has given it to the window, and a back buffer takes the server's.
  std::optional<SDL_Point> size() const;
  // Whether the window manager shows the window fullscreen: it may have done so, or undone it, without SDL's
  // knowing. Empty where no window manager says.
  std::optional<bool> fullscreen() const;
  // Whether a window manager runs that keeps a feature of the window manager's standard, such as
  // "_NET_FRAME_EXTENTS".
  bool managed(const char* feature) const;
  // How far the window manager's frame reaches past the window on each side, once it has framed it.
  struct Frame {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
  };
  std::optional<Frame> frame() const;
  // Asks the window manager to show the window fullscreen or not, where one keeps that state: SDL would bring in its
  // own belief of it, and move the pointer at each change. False where nobody keeps it.
  bool ask_fullscreen(bool fullscreen) const;
  // Whether the server can put the pointer where a program asks: under a Wayland compositor it moves only its own.
  bool moves_pointer() const { return moves_pointer_; }
  // The pointer, from the window's top left in its pixels, wherever it is on the screen.
  std::optional<SDL_Point> pointer() const;
  // Xlib's own answer to an error is to end the program. Once this is called, an error costs at most what one
  // request would have done, such as a frame's picture that the window, just made smaller, cannot hold.
  void survive_errors() const;
  // Whether an event of the window system's tells that the server gave the window a new size or place.
  bool configured(const SDL_SysWMmsg& message) const;

 private:
  // Xlib's functions that the window uses, looked up once as it opens.
  struct Functions;
  using Atom = unsigned long;
  // A property's 32-bit items, empty where the window has no such property.
  std::optional<std::vector<unsigned long>> items(unsigned long window, const char* property) const;
  std::optional<bool> has_atom(unsigned long window, const char* property, const char* wanted) const;

  void* display_ = nullptr;
  unsigned long window_ = 0;
  std::unique_ptr<const Functions> x11_;
  Atom state_ = 0;
  bool moves_pointer_ = true;
};

}  // namespace orvane
