#include "platform/sdl/sdl_platform.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <stdexcept>
#include <thread>

#include <SDL_image.h>

#include "platform/frame_clock.h"
#include "platform/sdl/player_environment.h"

namespace orvane {
namespace {

using Seconds = std::chrono::duration<double>;

SDL_Window* open_window(const std::string& icon_path) {
  SDL_Rect desktop{0, 0, 1280, 720};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const int height = std::clamp(desktop.h * 85 / 100, 600, 1200) / 3 * 3;
  SDL_Window* window = SDL_CreateWindow("Orvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, height * 2 / 3,
                                        height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) fail("cannot open a window");
  SDL_SetWindowMinimumSize(window, 200, 300);
  if (const OwnedSurface icon{IMG_Load(icon_path.c_str())}) SDL_SetWindowIcon(window, icon.get());
  return window;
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
      painter_(assets_),
      speakers_(assets_),
      files_(save_dir) {}

void SdlPlatform::run(const std::function<const DrawList&(const Input&)>& frame) {
  // The renderer takes longer to start than the first screen's pictures take to decode.
  painter_.prepare(frame({}));
  renderer_.reset(open_renderer(window_.get()));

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
  }
}

Vec SdlPlatform::to_units(int x, int y) const {
  int points = 1;
  int pixels = 1;
  SDL_GetWindowSize(window_.get(), &points, nullptr);
  SDL_GetRendererOutputSize(renderer_.get(), &pixels, nullptr);
  return painter_.to_units(Vec{static_cast<double>(x), static_cast<double>(y)} *
                           (static_cast<double>(pixels) / points));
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
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) input_.hover(false);
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED) painter_.show_all();
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input_.release();
      break;
    default:
      break;
  }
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

void SdlPlatform::toggle_fullscreen() {
  const bool fullscreen = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(window_.get(), fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlPlatform::show_system_pointer(bool shown) {
  SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace orvane
