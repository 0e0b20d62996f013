/*
 * Asks the X server about SDL's window, and the window manager about its state, through Xlib
 * functions looked up at run time. A successful open sets x11_ together with the connection and
 * the window; until then the questions find x11_ null and answer empty or false. What the window
 * manager says comes as properties, which items reads and has_atom, managed, frame and fullscreen
 * interpret. Where SDL has no X11 driver, the second half of the definitions gives those same
 * empty answers.
 */
#include "platform/sdl/x_window.h"

#ifdef SDL_VIDEO_DRIVER_X11
#include <algorithm>
#include <cstdio>
#include <type_traits>

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#endif

namespace orvane {

#ifdef SDL_VIDEO_DRIVER_X11

// The library is SDL's, which keeps it loaded while the window is open; so the game does not link it itself.
struct XWindow::Functions {
  void* library = nullptr;
  // decltype takes the signature from Xlib's header at compile time and refers to no symbol, so
  // nothing here needs linking.
  decltype(XInternAtom)* intern_atom = nullptr;
  decltype(XQueryExtension)* query_extension = nullptr;
  decltype(XGetGeometry)* get_geometry = nullptr;
  decltype(XGetWindowProperty)* get_window_property = nullptr;
  decltype(XFree)* free = nullptr;
  decltype(XSendEvent)* send_event = nullptr;
  decltype(XFlush)* flush = nullptr;
  decltype(XQueryPointer)* query_pointer = nullptr;
  decltype(XSetErrorHandler)* set_error_handler = nullptr;

  // The library is null when loading it failed. On the other early returns of open, this gives it
  // back.
  ~Functions() {
    if (library != nullptr) SDL_UnloadObject(library);
  }
};

XWindow::XWindow() = default;
// Defined here, where Functions is complete, because the unique_ptr cannot delete a type that is
// only declared.
XWindow::~XWindow() = default;

bool XWindow::open(SDL_Window* window) {
  SDL_SysWMinfo system;
  // SDL reads the version to learn which layout of the struct the caller was built with, so it
  // must be filled in before the call.
  SDL_VERSION(&system.version);
  if (SDL_GetWindowWMInfo(window, &system) != SDL_TRUE || system.subsystem != SDL_SYSWM_X11) return false;
  auto x11 = std::make_unique<Functions>();
  x11->library = SDL_LoadObject("libX11.so.6");
  if (x11->library == nullptr) return false;
  // Here, once, rather than at every question. Should one be missing, the server is asked nothing.
  bool found = true;
  // Casts each address to the type of the pointer that it is given. Once one name is missing,
  // found stays false whatever follows.
  const auto find = [&](auto*& into, const char* name) {
    into = reinterpret_cast<std::remove_reference_t<decltype(into)>>(SDL_LoadFunction(x11->library, name));
    found = found && into != nullptr;
  };
  find(x11->intern_atom, "XInternAtom");
  find(x11->query_extension, "XQueryExtension");
  find(x11->get_geometry, "XGetGeometry");
  find(x11->get_window_property, "XGetWindowProperty");
  find(x11->free, "XFree");
  find(x11->send_event, "XSendEvent");
  find(x11->flush, "XFlush");
  find(x11->query_pointer, "XQueryPointer");
  find(x11->set_error_handler, "XSetErrorHandler");
  if (!found) return false;
  // Members change only from here on, so a failed open leaves the object as empty as it was.
  x11_ = std::move(x11);
  display_ = system.info.x11.display;
  window_ = system.info.x11.window;
  auto* display = static_cast<Display*>(display_);
  state_ = x11_->intern_atom(display, "_NET_WM_STATE", False);
  // XWayland names itself by an extension only from version 23; before that, only the session that it serves says
  // that it is a Wayland one.
  int opcode = 0;
  int event = 0;
  int error = 0;
  moves_pointer_ = SDL_getenv("WAYLAND_DISPLAY") == nullptr &&
                   x11_->query_extension(display, "XWAYLAND", &opcode, &event, &error) == False;
  return true;
}

std::optional<SDL_Point> XWindow::size() const {
  if (!x11_) return std::nullopt;
  // The server's answer, after every request that SDL has made of it so far.
  Window root = 0;
  int x = 0;
  int y = 0;
  unsigned width = 0;
  unsigned height = 0;
  unsigned border = 0;
  unsigned depth = 0;
  auto* display = static_cast<Display*>(display_);
  if (x11_->get_geometry(display, window_, &root, &x, &y, &width, &height, &border, &depth) == 0 || width == 0 ||
      height == 0) {
    return std::nullopt;
  }
  return SDL_Point{static_cast<int>(width), static_cast<int>(height)};
}

// Empty when the property is missing, unreadable or not made of 32-bit items; a property that is
// there but holds nothing gives an empty vector instead. Items after the first 1024 are not read.
std::optional<std::vector<unsigned long>> XWindow::items(unsigned long window, const char* property) const {
  if (!x11_) return std::nullopt;
  auto* display = static_cast<Display*>(display_);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  // A window manager that supports much lists a few hundred names.
  constexpr long most = 1024;
  if (x11_->get_window_property(display, window, x11_->intern_atom(display, property, False), 0, most, False,
                                AnyPropertyType, &type, &format, &count, &left, &data) != Success) {
    return std::nullopt;
  }
  std::optional<std::vector<unsigned long>> found;
  if (type != None && format == 32) {
    // Xlib hands 32-bit items to the client as longs.
    const auto* first = reinterpret_cast<const unsigned long*>(data);
    found.emplace(first, first + count);
  }
  // Outside the branch above, because Xlib may allocate data for a property of another format or
  // without items too.
  if (data != nullptr) x11_->free(data);
  return found;
}

// Has three answers: empty when there is no such list, otherwise whether the wanted atom is in it.
std::optional<bool> XWindow::has_atom(unsigned long window, const char* property, const char* wanted) const {
  const std::optional<std::vector<unsigned long>> atoms = items(window, property);
  if (!atoms) return std::nullopt;
  const Atom atom = x11_->intern_atom(static_cast<Display*>(display_), wanted, False);
  return std::find(atoms->begin(), atoms->end(), atom) != atoms->end();
}

bool XWindow::managed(const char* feature) const {
  if (!x11_) return false;
  return has_atom(DefaultRootWindow(static_cast<Display*>(display_)), "_NET_SUPPORTED", feature).value_or(false);
}

std::optional<XWindow::Frame> XWindow::frame() const {
  // The property lists left, right, top and bottom in that order: 4, 4, 28, 4 is a frame with 28
  // pixels above the window and 4 on the other sides.
  const std::optional<std::vector<unsigned long>> sides = items(window_, "_NET_FRAME_EXTENTS");
  if (!sides || sides->size() != 4) return std::nullopt;
  const auto side = [&](int index) { return static_cast<int>((*sides)[index]); };
  return Frame{.left = side(0), .right = side(1), .top = side(2), .bottom = side(3)};
}

std::optional<bool> XWindow::fullscreen() const {
  // A window manager that keeps the state says so on the root window; without one, nobody keeps it.
  if (!managed("_NET_WM_STATE_FULLSCREEN")) return std::nullopt;
  // A window without the property has no states set, so here a missing list means false and not
  // unknown.
  return has_atom(window_, "_NET_WM_STATE", "_NET_WM_STATE_FULLSCREEN").value_or(false);
}

// True means that the request was sent, not that it was granted; fullscreen tells what came of it.
bool XWindow::ask_fullscreen(bool fullscreen) const {
  if (!managed("_NET_WM_STATE_FULLSCREEN")) return false;
  auto* display = static_cast<Display*>(display_);
  // Zeroed, so that data.l[2], which could name a second state to change, names none.
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window_;
  event.xclient.message_type = state_;
  event.xclient.format = 32;
  event.xclient.data.l[0] = fullscreen ? 1 : 0;  // add or remove
  event.xclient.data.l[1] = static_cast<long>(x11_->intern_atom(display, "_NET_WM_STATE_FULLSCREEN", False));
  event.xclient.data.l[3] = 1;  // asked by the program itself
  x11_->send_event(display, DefaultRootWindow(display), False, SubstructureNotifyMask | SubstructureRedirectMask,
                   &event);
  // No reply is awaited, so without this the request could linger in Xlib's buffer.
  x11_->flush(display);
  return true;
}

// The position may lie outside the window: with the window's corner at 100, 50 on the screen and
// the pointer at 90, 60, the answer is -10, 10.
std::optional<SDL_Point> XWindow::pointer() const {
  if (!x11_) return std::nullopt;
  Window root = 0;
  Window child = 0;
  SDL_Point on_root{};
  SDL_Point on_window{};
  unsigned buttons = 0;
  auto* display = static_cast<Display*>(display_);
  if (x11_->query_pointer(display, window_, &root, &child, &on_root.x, &on_root.y, &on_window.x, &on_window.y,
                          &buttons) == False) {
    return std::nullopt;  // on another screen
  }
  return on_window;
}

void XWindow::survive_errors() const {
  if (!x11_) return;
  // Xlib has one handler for the whole process, so this also takes the errors of SDL's own
  // requests. It reports just the first, since a request refused at every frame would flood the
  // output.
  x11_->set_error_handler([](Display* /*display*/, XErrorEvent* error) {
    static bool said = false;
    if (!said) {
      std::fprintf(stderr, "orvane: the X server refused a request (error %d of request %d); play goes on\n",
                   error->error_code, error->request_code);
    }
    said = true;
    return 0;
  });
}

bool XWindow::configured(const SDL_SysWMmsg& message) const {
  // The message holds a union, so its X11 part may be read only after the subsystem is known.
  if (message.subsystem != SDL_SYSWM_X11 || !x11_) return false;
  const XEvent& event = message.msg.x11.event;
  return event.type == ConfigureNotify && event.xconfigure.window == window_;
}

#else

// Empty but complete, so that the destructor below compiles; x11_ stays null in this build.
struct XWindow::Functions {};

XWindow::XWindow() = default;
XWindow::~XWindow() = default;

void XWindow::survive_errors() const {}
bool XWindow::configured(const SDL_SysWMmsg& /*message*/) const {
  return false;
}
bool XWindow::open(SDL_Window* /*window*/) {
  return false;
}
std::optional<SDL_Point> XWindow::size() const {
  return std::nullopt;
}
// Empty rather than false, since false would claim that a window manager had answered.
std::optional<bool> XWindow::fullscreen() const {
  return std::nullopt;
}
bool XWindow::managed(const char* /*feature*/) const {
  return false;
}
bool XWindow::ask_fullscreen(bool /*fullscreen*/) const {
  return false;
}
std::optional<XWindow::Frame> XWindow::frame() const {
  return std::nullopt;
}
std::optional<SDL_Point> XWindow::pointer() const {
  return std::nullopt;
}
#endif

}  // namespace orvane
