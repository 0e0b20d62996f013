// Sound through SDL2_mixer. Without a sound device it plays nothing.
#pragma once

#include <array>
#include <list>
#include <map>
#include <mutex>
#include <string>

#include <SDL_mixer.h>

#include "platform/sdl/sdl_support.h"
#include "platform/sound.h"

namespace orvane {

class Speakers : public SoundDevice {
 public:
  explicit Speakers(std::string assets);
  ~Speakers() override;

  void play(Sound sound, double gain, bool looping) override;
  void set_gain(Sound sound, double gain) override;
  void stop(Sound sound) override;

 private:
  class Track;
  static constexpr int channel_count = 32;

  // Tracks overlap while they cross-fade, which the mixer's one music channel cannot do. So they are decoded here,
  // a little at a time, on the sound thread.
  static void mix_tracks(void* speakers, Uint8* buffer, int bytes);
  void forget_silent_effects();

  std::string assets_;
  bool open_ = false;
  std::map<std::string_view, Owned<Mix_Chunk, Mix_FreeChunk>> effects_;
  std::array<Sound, channel_count> channels_{};  // what each channel played last
  std::mutex tracks_mutex_;
  std::list<Track> tracks_;
};

}  // namespace orvane
