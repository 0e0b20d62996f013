// Sounds, and the device that plays them.
#pragma once

#include <string>
#include <string_view>

namespace orvane {

struct Sound {
  std::string_view id;
  bool music = false;  // long: streamed or fetched when wanted, and not kept

  friend constexpr bool operator==(const Sound&, const Sound&) = default;
};

// Where the baked file lies, relative to the assets folder.
inline std::string sound_file(Sound sound) {
  return "sounds/" + std::string(sound.id) + ".ogg";
}

class SoundDevice {
 public:
  virtual ~SoundDevice() = default;

  virtual void play(Sound sound, double gain, bool looping) = 0;
  // Both act on every playing copy of the sound.
  virtual void set_gain(Sound sound, double gain) = 0;
  virtual void stop(Sound sound) = 0;
};

}  // namespace orvane
