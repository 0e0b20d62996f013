// What a machine must supply, besides input and a way to play a draw list.
#pragma once

#include <string>

#include "platform/files.h"
#include "platform/sound.h"

namespace orvane {

inline constexpr int frames_per_second = 60;

constexpr int seconds(double count) {
  return static_cast<int>(count * frames_per_second);
}

class Platform {
 public:
  virtual ~Platform() = default;

  virtual SoundDevice& sound() = 0;
  virtual Files& files() = 0;

  virtual int day_of_month() = 0;
  virtual void open_link(const std::string& address) = 0;

  virtual void toggle_fullscreen() = 0;
  virtual void show_system_pointer(bool shown) = 0;
  virtual void quit() = 0;
};

}  // namespace orvane
