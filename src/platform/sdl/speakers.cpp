/*
 * Plays effects on SDL_mixer's channels, and decodes music tracks itself in a hook that the mixer
 * calls on its sound thread. The game's calls add, change and remove entries of tracks_ while the
 * hook walks it, so both sides take tracks_mutex_. The hook touches neither effects_, the loaded
 * chunks, nor channels_, so these need no lock. Where the device did not open, play returns at
 * once and all of them stay empty.
 */
#include "platform/sdl/speakers.h"

#include <algorithm>
#include <cmath>
#include <span>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace orvane {
namespace {

// The bake makes every track in this form.
constexpr int sample_rate = 44100;
constexpr int stereo = 2;

// Decoded, all of them together would take more memory than all the pictures on a screen.
constexpr std::size_t effects_kept = 20;

int mixer_volume(double gain) {
  return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
}

}  // namespace

class Speakers::Track {
 public:
  Track(Sound track, const std::string& path, double initial_gain)
      : sound(track), gain(static_cast<float>(initial_gain)), open_(ov_fopen(path.c_str(), &file_) == 0) {}
  Track(const Track&) = delete;
  Track& operator=(const Track&) = delete;
  ~Track() {
    if (open_) ov_clear(&file_);
  }

  void add_to(std::span<float> samples) {
    bool just_rewound = false;
    // One read may give fewer frames than were asked for, so this goes on until the buffer is
    // full. At the end of the file count is 0 and the track starts again; a second 0 right after a
    // rewind means that there is nothing to decode, and without just_rewound the loop would never
    // end.
    while (open_ && !samples.empty()) {
      float** channels = nullptr;
      const long count = ov_read_float(&file_, &channels, static_cast<int>(samples.size()) / stereo, nullptr);
      if (count < 0 || (count == 0 && (just_rewound || ov_pcm_seek(&file_, 0) != 0))) return;
      just_rewound = count == 0;
      const int right = ov_info(&file_, -1)->channels > 1 ? 1 : 0;
      for (long i = 0; i < count; ++i) {
        samples[0] += channels[0][i] * gain;
        samples[1] += channels[right][i] * gain;
        samples = samples.subspan(stereo);
      }
    }
  }

  Sound sound;
  float gain;

 private:
  // Must stay declared before open_, whose initialiser fills it: in the other order, the braces
  // here would wipe the opened file.
  OggVorbis_File file_{};
  bool open_;
};

Speakers::Speakers(std::string assets)
    : assets_(std::move(assets)), open_(Mix_OpenAudioDevice(sample_rate, AUDIO_F32SYS, stereo, 1024, nullptr, 0) == 0) {
  if (!open_) return;
  Mix_AllocateChannels(channel_count);
  Mix_HookMusic(mix_tracks, this);
}

Speakers::~Speakers() {
  if (!open_) return;
  // The hook goes first, so that the sound thread no longer reaches tracks_ when the members are
  // destroyed. The chunks are freed while the mixer is still open.
  Mix_HookMusic(nullptr, nullptr);
  effects_.clear();
  Mix_CloseAudio();
}

void Speakers::mix_tracks(void* speakers, Uint8* buffer, int bytes) {
  auto& self = *static_cast<Speakers*>(speakers);
  const std::span samples(reinterpret_cast<float*>(buffer), static_cast<std::size_t>(bytes) / sizeof(float));
  std::fill(samples.begin(), samples.end(), 0.0F);
  const std::lock_guard lock(self.tracks_mutex_);
  for (Track& track : self.tracks_) track.add_to(samples);
}

void Speakers::play(Sound sound, double gain, bool looping) {
  if (!open_) return;
  const std::string path = assets_ + sound_file(sound);
  if (sound.music) {
    // Opened before the lock is taken, so that the sound thread does not wait for the disk. The
    // splice then links the node in without moving the Track.
    std::list<Track> opened;
    opened.emplace_back(sound, path, gain);
    const std::lock_guard lock(tracks_mutex_);
    tracks_.splice(tracks_.end(), opened);
    return;
  }
  if (effects_.size() >= effects_kept && !effects_.contains(sound.id)) forget_silent_effects();
  // A file that fails to load leaves a null entry, which is tried again at the next play.
  auto& effect = effects_[sound.id];
  if (!effect) effect.reset(Mix_LoadWAV(path.c_str()));
  const int channel = Mix_GroupAvailable(-1);
  if (!effect || channel < 0) return;
  channels_.at(static_cast<std::size_t>(channel)) = sound;
  Mix_Volume(channel, mixer_volume(gain));
  Mix_PlayChannel(channel, effect.get(), looping ? -1 : 0);
}

void Speakers::forget_silent_effects() {
  std::erase_if(effects_, [this](const auto& effect) {
    for (std::size_t channel = 0; channel < channels_.size(); ++channel) {
      // A channel keeps its last sound's id after the sound has ended, so Mix_Playing must decide.
      // Freeing a chunk that still plays would cut it off.
      if (channels_[channel].id == effect.first && Mix_Playing(static_cast<int>(channel)) != 0) return false;
    }
    return true;
  });
}

void Speakers::set_gain(Sound sound, double gain) {
  for (std::size_t channel = 0; channel < channels_.size(); ++channel) {
    if (channels_[channel] == sound) Mix_Volume(static_cast<int>(channel), mixer_volume(gain));
  }
  const std::lock_guard lock(tracks_mutex_);
  for (Track& track : tracks_) {
    if (track.sound == sound) track.gain = static_cast<float>(gain);
  }
}

void Speakers::stop(Sound sound) {
  for (std::size_t channel = 0; channel < channels_.size(); ++channel) {
    if (channels_[channel] == sound) Mix_HaltChannel(static_cast<int>(channel));
  }
  const std::lock_guard lock(tracks_mutex_);
  tracks_.remove_if([sound](const Track& track) { return track.sound == sound; });
}

}  // namespace orvane
