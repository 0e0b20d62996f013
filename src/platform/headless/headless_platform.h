// A machine without window or speakers that writes down what it was asked to do.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace orvane {

class MemoryFiles : public Files {
 public:
  FileRead read(std::string_view name) override {
    if (const auto fault = unreadable.find(name); fault != unreadable.end()) return FileRead::failed(fault->second);
    const auto found = contents.find(name);
    if (found == contents.end()) return std::nullopt;
    return found->second;
  }
  bool write(std::string_view name, std::string_view content) override {
    if (!full) contents[std::string(name)] = content;
    return !full;
  }
  std::optional<std::string> keep_aside(std::string_view name) override {
    const auto found = contents.find(name);
    if (full || found == contents.end()) return std::nullopt;
    for (int attempt = 1;; ++attempt) {
      std::string aside = aside_name(name, attempt);
      if (contents.contains(aside)) continue;
      contents[aside] = found->second;
      contents.erase(std::string(name));
      return aside;
    }
  }
  bool held_elsewhere() const override { return in_use; }
  bool out_of_reach() const override { return unreachable; }

  std::map<std::string, std::string, std::less<>> contents;
  // The files that are there but fail to read, with what the system would say. Written over as any other, as a folder
  // that can be written lets a rename replace a file that cannot be read.
  std::map<std::string, std::string, std::less<>> unreadable;
  bool full = false;
  bool in_use = false;
  bool unreachable = false;
};

class HeadlessPlatform : public Platform, private SoundDevice {
 public:
  HeadlessPlatform(Files& files, int today) : day(today), files_(files) {}

  SoundDevice& sound() override { return *this; }
  Files& files() override { return files_; }
  int day_of_month() override { return day; }
  void open_link(const std::string& address) override { links.push_back(address); }
  void toggle_fullscreen() override { fullscreen = !fullscreen; }
  void show_system_pointer(bool /*shown*/) override {}
  void quit() override { has_quit = true; }

  int day;
  bool fullscreen = false;
  bool has_quit = false;
  std::vector<std::string> links;
  std::vector<std::string_view> started_sounds;
  double last_started_gain = 0;

 private:
  void play(Sound sound, double gain, bool /*looping*/) override {
    started_sounds.push_back(sound.id);
    last_started_gain = gain;
  }
  void set_gain(Sound /*sound*/, double /*gain*/) override {}
  void stop(Sound /*sound*/) override {}

  Files& files_;
};

}  // namespace orvane
