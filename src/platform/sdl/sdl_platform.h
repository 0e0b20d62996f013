// The desktop: a resizable window with mouse, touch, keys and sound.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/directory_files.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/sdl/painter.h"
#include "platform/sdl/speakers.h"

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
  Vec to_units(int x, int y) const;

  std::vector<std::string> player_environment_;
  std::string assets_;
  struct Library {
    Library();
    ~Library() { SDL_Quit(); }
  } library_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  OwnedRenderer renderer_;
  Painter painter_;
  Speakers speakers_;
  DirectoryFiles files_;
  InputCollector input_;
  bool running_ = true;
};

}  // namespace orvane
