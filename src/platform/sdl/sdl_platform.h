// The desktop: a resizable window with mouse, touch, keys and sound.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/directory_files.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/sdl/painter.h"
#include "platform/sdl/speakers.h"
#include "platform/sdl/x_window.h"

namespace orvane {

class SdlPlatform : public Platform {
 public:
  // Throws when there is no display or the assets are missing. The programs that the game starts are given the
  // player's environment.
  SdlPlatform(const std::string& save_dir, const Sheet& icon, std::vector<std::string> player_environment);

  // Calls `frame` 60 times a second, whatever the display's rate, until the game or the player ends it.
  void run(const std::function<const DrawList&(const Input&)>& frame);

  SoundDevice& sound() override { return speakers_; }
  Files& files() override { return files_; }
  int day_of_month() override;
  void open_link(const std::string& address) override;
  void toggle_fullscreen() override;
  void show_system_pointer(bool shown) override;
  void quit() override { running_ = false; }

 private:
  void handle(const SDL_Event& event);
  void handle(const SDL_WindowEvent& event);
  Vec to_units(int x, int y) const;
  Vec to_points(Vec units) const;
  void window_may_change();
  bool fullscreen() const;
  void follow_pointer();
  void watch_toggling();

  std::vector<std::string> player_environment_;
  std::string assets_;
  struct Library {
    Library();
    ~Library() { SDL_Quit(); }
  } library_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  OwnedRenderer renderer_;
  // The window as the X server has it, on SDL's connection: opened once, with the renderer, and lent to the painter.
  XWindow x_window_;
  Painter painter_;
  Speakers speakers_;
  DirectoryFiles files_;
  InputCollector input_;
  // Frames left since the fullscreen button, in which the window may not yet be what the player asked; whether it
  // has been; where the pointer was on the button, so that it stays on it; and frames left until the window, still
  // since its last change, has the pointer put back.
  int toggling_frames_ = 0;
  bool asked_fullscreen_ = false;
  bool toggled_ = false;
  std::optional<Vec> kept_pointer_;
  int settling_frames_ = 0;
  SDL_Rect screen_area_{};  // as the last frame painted it
  bool moved_ = false;      // or the window may have moved since
  bool running_ = true;
};

}  // namespace orvane
