// The browser: a canvas with pointer, touch and keys, Web Audio, and IndexedDB for the save files.
#pragma once

#include <span>
#include <string>

#include "platform/draw.h"
#include "platform/platform.h"
#include "platform/repaint.h"

namespace orvane {

class WebPlatform : public Platform, private SoundDevice, private Files {
 public:
  // The save files' names get the prefix. Fonts, effects and animations are fetched ahead; the rest when it is needed.
  WebPlatform(std::string file_prefix, std::span<const Font> fonts, std::span<const Sound> sounds,
              std::span<const Sheet> animations);

  // Paints anew only what differs from the last list: the canvas keeps the rest.
  void paint(const DrawList& list);
  // A parameter of the page's address.
  static std::optional<std::string> parameter(const char* name);

  SoundDevice& sound() override { return *this; }
  Files& files() override { return *this; }
  int day_of_month() override;
  void open_link(const std::string& address) override;
  // The window is the browser's.
  void toggle_fullscreen() override {}
  void show_system_pointer(bool /*shown*/) override {}
  void quit() override {}

 private:
  void play(Sound sound, double gain, bool looping) override;
  void set_gain(Sound sound, double gain) override;
  void stop(Sound sound) override;
  FileRead read(std::string_view name) override;
  bool write(std::string_view name, std::string_view content) override;
  std::string failed_file(std::string_view written) override;
  std::optional<std::string> keep_aside(std::string_view name) override;
  bool out_of_reach() const override;

  std::string file_prefix_;
  RepaintPlanner planner_;
};

}  // namespace orvane
