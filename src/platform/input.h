// What goes into a frame: the pointer and the keys.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/geometry.h"

namespace orvane {

// A letter's key is its capital in ASCII.
enum class Key : char {
  none = 0,
  escape = '@',
  e = 'E',
  i = 'I',
  p = 'P',
  q = 'Q',
  r = 'R',
  t = 'T',
  u = 'U',
  w = 'W',
  y = 'Y',
};

// "Escape", or a single letter in either case.
constexpr std::optional<Key> key_named(std::string_view name) {
  if (name == "Escape") return Key::escape;
  if (name.size() != 1) return std::nullopt;
  const char capital = static_cast<char>(name[0] & ~0x20);
  if (capital < 'A' || capital > 'Z') return std::nullopt;
  return static_cast<Key>(capital);
}

class Keys {
 public:
  void add(Key key) { bits_ |= bit(key); }
  void add(Keys others) { bits_ |= others.bits_; }
  bool has(Key key) const { return (bits_ & bit(key)) != 0; }

 private:
  static std::uint32_t bit(Key key) { return key == Key::none ? 0 : 1U << (static_cast<char>(key) - '@'); }

  std::uint32_t bits_ = 0;
};

struct Input {
  Vec pointer;
  bool pressed = false;   // the pointer went down since the last frame
  bool held = false;      // it is down, or was for a moment since the last frame
  bool hovering = false;  // a desktop mouse is over the window
  Keys keys;              // went down since the last frame
};

// Gathers a machine's events between frames, so that even the shortest tap is seen by one frame.
class InputCollector {
 public:
  void move(Vec pointer) {
    if (!input_.pressed) input_.pointer = pointer;
    latest_pointer_ = pointer;
  }
  void press(Vec pointer) {
    input_.pointer = latest_pointer_ = pointer;
    input_.pressed = input_.held = down_ = true;
  }
  void release() { down_ = false; }
  void hover(bool hovering) { input_.hovering = hovering; }
  void press(Key key) { input_.keys.add(key); }
  // Where the pointer was last seen, and whether a mouse is over the window.
  Vec latest_pointer() const { return latest_pointer_; }
  bool hovering() const { return input_.hovering; }

  Input next_frame() {
    Input frame = input_;
    frame.held = frame.pressed || down_;
    input_ = {.pointer = latest_pointer_, .hovering = frame.hovering};
    return frame;
  }

 private:
  Input input_;
  Vec latest_pointer_;
  bool down_ = false;
};

}  // namespace orvane
