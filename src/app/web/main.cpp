// The browser's program. `?platform=webgx&seed=7` in the page's address are the desktop's --platform and --seed.
#include <cstdlib>

#include "app/app.h"
#include "core/sounds.h"
#include "platform/frame_clock.h"
#include "platform/web/browser.h"
#include "platform/web/web_platform.h"
#include "ui/pictures.h"
#include "ui/style.h"

namespace orvane {
namespace {

// A frame of these is on the screen for less time than it takes to fetch it.
constexpr Sheet animations[] = {pictures::laser_explosion_screen, pictures::explosion_screen, pictures::flamer_screen,
                                pictures::electric_screen};

Settings settings_from_address() {
  const std::optional<std::string> seed = WebPlatform::parameter("seed");
  return {
      .platform = build_named(WebPlatform::parameter("platform").value_or("")).value_or(Build::web),
      .seed = seed ? std::strtoull(seed->c_str(), nullptr, 10) : static_cast<std::uint64_t>(browser_random() * 9e15)};
}

struct Page {
  Settings settings = settings_from_address();
  // The ready-made test character must not touch a player's records and vault.
  WebPlatform platform{settings.testing() ? "orvane/test/" : "orvane/", fonts::all, all_sounds, animations};
  App app{platform, settings};
  InputCollector input;
  FrameClock clock;
};

// The browser calls back long after main has returned, so this cannot live on main's stack.
Page& page() {
  static Page only;
  return only;
}

void on_frame(double milliseconds) {
  const int due = page().clock.frames_due(milliseconds / 1000);
  for (int i = 0; i < due; ++i) page().app.frame(page().input.next_frame());
  if (due > 0) page().platform.paint(page().app.draw_list());
}

void on_pointer(int change, double x, double y) {
  change > 0 ? page().input.press(Vec{x, y}) : page().input.move({x, y});
  if (change < 0) page().input.release();
}

void on_key(const char* name) {
  page().input.press(key_named(name).value_or(Key::none));
}

}  // namespace
}  // namespace orvane

int main() {
  browser_start(orvane::on_frame, orvane::on_pointer, orvane::on_key);
}
