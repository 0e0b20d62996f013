// One-shot effects, and loops whose gain fades frame by frame.
#pragma once

#include <vector>

#include "platform/sound.h"

namespace orvane {

class Audio {
 public:
  explicit Audio(SoundDevice& device) : device_(device) {}

  void play(Sound sound, double gain) { device_.play(sound, gain, false); }
  // Starts silent, to be faded in. A loop that is already running goes on as it is.
  void loop(Sound sound);
  void stop(Sound sound);

  // Moves a running loop to a gain, at once for 0 frames. Asking again for the fade under way does not restart it.
  void fade(Sound sound, double gain, int frames);

  bool looping(Sound sound) const { return find(sound) != nullptr; }
  // Both are 0 for a loop that is not running.
  double gain(Sound sound) const;
  double target_gain(Sound sound) const;

  void step();

 private:
  struct Loop {
    Sound sound;
    double gain = 0;
    double target = 0;
    int frames_left = 0;
  };

  const Loop* find(Sound sound) const;

  SoundDevice& device_;
  std::vector<Loop> loops_;
};

}  // namespace orvane
