// The browser's program. `?platform=webgx&seed=7` in the page's address are the desktop's --platform and --seed.
#include <cstdlib>
#include <stdexcept>
#include <string>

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

// For the tests of a game that fails: `?platform=test&fail=throw&fail_at=600` (or abort, or trap) makes the game's
// step fail after its 600th frame, and `fail_at=0` makes the program fail before the browser runs the game at all.
// Only the test character's game reads it.
struct Failure {
  std::string kind;
  long after = 0;
};

Failure failure_from_address(const Settings& settings) {
  if (!settings.testing()) return {};
  return {.kind = WebPlatform::parameter("fail").value_or(""),
          .after = std::strtol(WebPlatform::parameter("fail_at").value_or("0").c_str(), nullptr, 10)};
}

void fail_if_asked(const Failure& failure, long frame) {
  if (frame != failure.after) return;
  if (failure.kind == "throw") throw std::runtime_error("the test asked this frame to fail");
  if (failure.kind == "abort") std::abort();
  if (failure.kind == "trap") __builtin_trap();
}

struct Page {
  Settings settings = settings_from_address();
  Failure failure = failure_from_address(settings);
  long frames = 0;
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

// The game's frames that are due; true when there were any, and the draw list is to be painted.
bool on_step(double milliseconds) {
  const int due = page().clock.frames_due(milliseconds / 1000);
  for (int i = 0; i < due; ++i) {
    page().app.frame(page().input.next_frame());
    fail_if_asked(page().failure, ++page().frames);
  }
  return due > 0;
}

void on_paint() {
  page().platform.paint(page().app.draw_list());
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
  orvane::fail_if_asked(orvane::failure_from_address(orvane::settings_from_address()), 0);
  browser_start(orvane::on_step, orvane::on_paint, orvane::on_pointer, orvane::on_key);
}
