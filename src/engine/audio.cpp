/*
 * Keeps a record of each running loop beside the sound device, so that step(), called once per
 * frame, can move its gain towards the target.
 */
#include "engine/audio.h"

namespace orvane {

const Audio::Loop* Audio::find(Sound sound) const {
  for (const Loop& loop : loops_) {
    if (loop.sound == sound) return &loop;
  }
  return nullptr;
}

void Audio::loop(Sound sound) {
  if (looping(sound)) return;
  loops_.push_back({.sound = sound});
  device_.play(sound, 0, true);
}

void Audio::stop(Sound sound) {
  std::erase_if(loops_, [sound](const Loop& loop) { return loop.sound == sound; });
  device_.stop(sound);
}

void Audio::fade(Sound sound, double gain, int frames) {
  for (Loop& loop : loops_) {
    // Without this skip, a caller repeating its request each frame would keep resetting
    // frames_left. A request for 0 frames still passes and ends a fade at once.
    if (loop.sound != sound || (frames > 0 && loop.target == gain)) continue;
    loop.target = gain;
    loop.frames_left = frames;
    if (frames == 0) device_.set_gain(sound, loop.gain = gain);
  }
}

double Audio::gain(Sound sound) const {
  const Loop* loop = find(sound);
  return loop != nullptr ? loop->gain : 0;
}

double Audio::target_gain(Sound sound) const {
  const Loop* loop = find(sound);
  return loop != nullptr ? loop->target : 0;
}

void Audio::step() {
  for (Loop& loop : loops_) {
    if (loop.frames_left == 0) continue;
    // From 0 to 1 in 4 frames this gives 0.25, 0.5, 0.75, 1. The last frame assigns the target
    // itself, so no rounding error remains.
    loop.gain = loop.frames_left == 1 ? loop.target : loop.gain + (loop.target - loop.gain) / loop.frames_left;
    --loop.frames_left;
    device_.set_gain(loop.sound, loop.gain);
  }
}

}  // namespace orvane
