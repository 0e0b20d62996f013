#include "platform/sdl/sdl_platform.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>
#include <thread>

#include <SDL_image.h>

#include "platform/desktop/player_environment.h"
#include "platform/frame_clock.h"

namespace orvane {
namespace {

using Seconds = std::chrono::duration<double>;

// Long enough for a slow window manager to have done what the fullscreen button asked.
constexpr int toggling_for = 60;
// Long enough for a window manager to have said what it did, not long enough for a player to see the pointer off the
// button.
constexpr int settling_for = 4;

// The tallest window at the screen's shape, a multiple of 3 pixels high, that leaves `room`.
int height_within(SDL_Point room) {
  return std::max(3, std::min(room.y, room.x * 3 / 2) / 3 * 3);
}

// A window that does not fit the part of the screen left to windows, frame and all, is made smaller, and placed in
// the middle of that part. Says whether it was made smaller.
bool fit_frame(SDL_Window* window, const XWindow::Frame& frame) {
  SDL_Rect usable{0, 0, 1280, 720};
  SDL_GetDisplayUsableBounds(0, &usable);
  SDL_Point size{};
  SDL_GetWindowSize(window, &size.x, &size.y);
  const SDL_Point room{usable.w - frame.left - frame.right, usable.h - frame.top - frame.bottom};
  const int height = height_within(room);
  const bool smaller = height < size.y;
  if (smaller) {
    size = {height * 2 / 3, height};
    SDL_SetWindowMinimumSize(window, std::min(200, size.x), std::min(300, size.y));
    SDL_SetWindowSize(window, size.x, size.y);
  }
  SDL_Point at{};
  SDL_GetWindowPosition(window, &at.x, &at.y);
  const SDL_Rect framed{at.x - frame.left, at.y - frame.top, size.x + frame.left + frame.right,
                        size.y + frame.top + frame.bottom};
  SDL_Rect inside{};
  if (SDL_IntersectRect(&framed, &usable, &inside) == SDL_TRUE && SDL_RectEquals(&inside, &framed) == SDL_TRUE) {
    return smaller;
  }
  // The window manager takes the place asked for as the frame's. SDL asks for it less the frame that it knows of.
  SDL_Point known{};
  SDL_GetWindowBordersSize(window, &known.y, &known.x, nullptr, nullptr);
  SDL_SetWindowPosition(window, usable.x + known.x + (room.x - size.x) / 2, usable.y + known.y + (room.y - size.y) / 2);
  return smaller;
}

// The window manager frames a window once it is shown, and soon after.
std::optional<XWindow::Frame> wait_for_frame(const XWindow& window) {
  if (!window.managed("_NET_FRAME_EXTENTS")) return std::nullopt;
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
  std::optional<XWindow::Frame> frame;
  while (!(frame = window.frame()) && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return frame;
}

SDL_Window* open_window(const std::string& icon_path) {
  SDL_Rect usable{0, 0, 1280, 720};
  SDL_GetDisplayUsableBounds(0, &usable);
  const int height = std::min(std::clamp(usable.h * 85 / 100, 600, 1200), height_within({usable.w, usable.h}));
  SDL_Window* window = SDL_CreateWindow("Orvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, height * 2 / 3,
                                        height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) fail("cannot open a window");
  SDL_SetWindowMinimumSize(window, 200, 300);
  if (const OwnedSurface icon{IMG_Load(icon_path.c_str())}) SDL_SetWindowIcon(window, icon.get());
  return window;
}

// How many of the renderer's pixels make one of the window's points.
double pixels_a_point(SDL_Window* window, SDL_Renderer* renderer) {
  int points = 1;
  int pixels = 1;
  SDL_GetWindowSize(window, &points, nullptr);
  SDL_GetRendererOutputSize(renderer, &pixels, nullptr);
  return points > 0 && pixels > 0 ? static_cast<double>(pixels) / points : 1;
}

SDL_Renderer* open_renderer(SDL_Window* window) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, 0);
  if (renderer == nullptr) fail("cannot draw in the window");
  return renderer;
}

}  // namespace

SdlPlatform::Library::Library() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("there is no display");
  // Without a display SDL falls back on drawing into nothing, which is of use only to one who asked for it.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
    throw std::runtime_error("there is no display to open a window on");
  }
}

SdlPlatform::SdlPlatform(const std::string& save_dir, const Sheet& icon, std::vector<std::string> player_environment)
    : player_environment_(std::move(player_environment)),
      assets_(assets_directory()),
      window_(open_window(assets_ + picture_file(icon.name, 0))),
      painter_(assets_, x_window_),
      speakers_(assets_),
      files_(save_dir) {
  // For the server's own word that the window changed size, which SDL passes on only where it differs from SDL's.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void SdlPlatform::run(const std::function<const DrawList&(const Input&)>& frame) {
  // The renderer takes longer to start than the first screen's pictures take to decode.
  painter_.prepare(frame({}));
  renderer_.reset(open_renderer(window_.get()));
  // Only now: a renderer may make the window anew.
  x_window_.open(window_.get());
  x_window_.survive_errors();
  // Before the first frame, so that no picture is laid out for a size that the window never keeps. A back buffer
  // takes the window's new size only after a swap.
  if (const std::optional<XWindow::Frame> frame = wait_for_frame(x_window_);
      frame && fit_frame(window_.get(), *frame)) {
    SDL_RenderClear(renderer_.get());
    SDL_RenderPresent(renderer_.get());
  }
  // The events that come before the first frame, such as the pointer's entering the window, must find their place
  // on the screen too: a pointer that then stands still is never told again. Should the first frame put the screen
  // elsewhere, the pointer is looked for anew, as after any change of size.
  painter_.fit(renderer_.get());
  screen_area_ = painter_.screen_area();

  const auto start = std::chrono::steady_clock::now();
  FrameClock clock;
  while (running_) {
    std::this_thread::sleep_until(start + Seconds(clock.next_frame_at()));
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event);

    const DrawList* list = nullptr;
    const Seconds now = std::chrono::steady_clock::now() - start;
    for (int due = clock.frames_due(now.count()); due > 0; --due) list = &frame(input_.next_frame());
    if (list == nullptr) continue;
    painter_.paint(renderer_.get(), *list);
    painter_.present();
    follow_pointer();
  }
}

// The window's new size moves the screen under a pointer that stands still, and X tells nothing of it. A pointer
// that rested on the fullscreen button is put back on it, so that a second click leaves as the first entered, once
// the window has stood still for a moment: a window manager may move it for a change of its own before it says that
// the window is no longer what the button asked. Then, and otherwise, the pointer is looked for anew, so that the
// drawn pointer and a click land where the real one is: where the pointer cannot be moved for real, it stays where
// the player left it.
void SdlPlatform::follow_pointer() {
  if (toggling_frames_ > 0 && --toggling_frames_ == 0) kept_pointer_.reset();
  watch_toggling();
  const SDL_Rect& area = painter_.screen_area();
  const bool changed = !SDL_RectEquals(&area, &screen_area_) || moved_;
  screen_area_ = area;
  moved_ = false;
  if (changed && kept_pointer_) settling_frames_ = settling_for;
  const bool settled = settling_frames_ > 0 && --settling_frames_ == 0 && kept_pointer_;
  if (settled && x_window_.moves_pointer()) {
    const Vec at = to_points(*kept_pointer_);
    SDL_WarpMouseInWindow(window_.get(), static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)));
  }
  if (!changed && !settled) return;
  SDL_Point at{};
  if (const std::optional<SDL_Point> on_x = x_window_.pointer()) {
    at = *on_x;
  } else {
    SDL_Point window{};
    SDL_GetGlobalMouseState(&at.x, &at.y);
    SDL_GetWindowPosition(window_.get(), &window.x, &window.y);
    at = {at.x - window.x, at.y - window.y};
  }
  // The server's size, as the pointer's place is: SDL may not yet have heard of the new one.
  SDL_Point size{};
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  size = x_window_.size().value_or(size);
  input_.move(to_units(at.x, at.y));
  if (input_.hovering()) input_.hover(at.x >= 0 && at.y >= 0 && at.x < size.x && at.y < size.y);
}

// Once the window manager has made the window what the button asked, the button's change is done. Should the window
// then become anything else, the manager changed it by a key of its own, which leaves the pointer where it is.
void SdlPlatform::watch_toggling() {
  if (toggling_frames_ == 0) return;
  const std::optional<bool> shown = x_window_.fullscreen();
  if (!shown) return;
  if (*shown == asked_fullscreen_) {
    toggled_ = true;
  } else if (toggled_) {
    toggling_frames_ = 0;
    kept_pointer_.reset();
  }
}

Vec SdlPlatform::to_units(int x, int y) const {
  return painter_.to_units(Vec{static_cast<double>(x), static_cast<double>(y)} *
                           pixels_a_point(window_.get(), renderer_.get()));
}

Vec SdlPlatform::to_points(Vec units) const {
  return painter_.to_pixels(units) * (1 / pixels_a_point(window_.get(), renderer_.get()));
}

// SDL reports a touch as a mouse too, so the mouse's events serve both.
void SdlPlatform::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      quit();
      break;
    case SDL_MOUSEMOTION:
      input_.move(to_units(event.motion.x, event.motion.y));
      input_.hover(event.motion.which != SDL_TOUCH_MOUSEID);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) input_.press(to_units(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input_.release();
      break;
    case SDL_KEYDOWN:
      // The system's shortcuts are not the game's: Cmd+Q must not throw a grenade on the way out.
      if (event.key.repeat != 0 || (event.key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0) break;
      input_.press(key_named(SDL_GetKeyName(event.key.keysym.sym)).value_or(Key::none));
      break;
    case SDL_RENDER_TARGETS_RESET:
      painter_.forget_picture();
      break;
    case SDL_RENDER_DEVICE_RESET:
      painter_.lose_textures();
      break;
    case SDL_WINDOWEVENT:
      handle(event.window);
      break;
    case SDL_SYSWMEVENT:
      if (x_window_.configured(*event.syswm.msg)) window_may_change();
      break;
    default:
      break;
  }
}

void SdlPlatform::handle(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_LEAVE:
      input_.hover(false);
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      painter_.show_all();
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      input_.release();
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      window_may_change();
      break;
    case SDL_WINDOWEVENT_MOVED:
      moved_ = true;
      break;
    default:
      break;
  }
}

void SdlPlatform::window_may_change() {
  painter_.may_change_size();
  moved_ = true;
}

int SdlPlatform::day_of_month() {
  const std::time_t now = std::time(nullptr);
  return std::localtime(&now)->tm_mday;
}

void SdlPlatform::open_link(const std::string& address) {
#ifdef __linux__
  // The player's browser gets the player's environment, not what the game set for itself; and, as SDL does it,
  // no library that was preloaded for the game alone.
  std::vector<std::string> environment = player_environment_;
  std::erase_if(environment, [](const std::string& variable) { return variable.starts_with("LD_PRELOAD="); });
  start_program({"xdg-open", address}, environment);
#else
  SDL_OpenURL(address.c_str());
#endif
}

// What the window is, as the window manager shows it: it may have given or taken fullscreen by a key of its own.
// Shortly after the button, though, the manager may not yet have done what the player asked.
bool SdlPlatform::fullscreen() const {
  const bool believed = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
  return toggling_frames_ > 0 ? asked_fullscreen_ : x_window_.fullscreen().value_or(believed);
}

// Where a window manager keeps the state, the game asks it, and SDL never believes the window fullscreen: so it
// neither moves the pointer when the state changes, nor brings back on restoring a minimised window a fullscreen
// that the manager left. Without one, SDL's belief is all there is.
void SdlPlatform::toggle_fullscreen() {
  asked_fullscreen_ = !fullscreen();
  if (!x_window_.ask_fullscreen(asked_fullscreen_)) {
    SDL_SetWindowFullscreen(window_.get(), asked_fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }
  window_may_change();
  toggling_frames_ = toggling_for;
  toggled_ = false;
  kept_pointer_.reset();
  if (input_.hovering()) kept_pointer_ = input_.latest_pointer();
}

void SdlPlatform::show_system_pointer(bool shown) {
  SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace orvane
