/*
 * Plays music as loops that fade in and out. A track's target gain tells whether it counts as
 * playing; its present gain tells when a faded loop can be stopped. change_track sends the target
 * of each track to 0 before start_track raises the wanted one, and a periodic check stops the
 * loops that have reached silence.
 */
#include "core/music.h"

#include <algorithm>

#include "core/sounds.h"

namespace orvane {
namespace {

void stop_if_silent(Game& game, Sound loop) {
  if (game.audio.looping(loop) && game.audio.gain(loop) == 0) game.audio.stop(loop);
}

}  // namespace

bool any_track_playing(const Game& game, std::initializer_list<Sound> tracks) {
  return std::any_of(tracks.begin(), tracks.end(), [&game](Sound track) { return game.audio.target_gain(track) > 0; });
}

void start_track(Game& game, Sound track) {
  game.audio.loop(track);
  game.audio.fade(track, game.state.music_volume, music_fade_frames);
}

void change_track(Game& game, Sound track) {
  if (any_track_playing(game, {track})) return;
  for (const Sound other : music_tracks) game.audio.fade(other, 0, music_fade_frames);
  start_track(game, track);
}

void set_music_volume(Game& game, double volume) {
  for (const Sound track : music_tracks) {
    // The last screen's track may still be on its way out, and must not come back beside this one.
    const bool replaced = game.state.music_volume > 0 && game.audio.target_gain(track) == 0;
    if (replaced) game.audio.stop(track);
    game.audio.fade(track, volume, 0);
  }
  // Stored after the loop, which needs the old volume to tell replaced tracks from muted ones.
  game.state.music_volume = volume;
}

void stop_music_check(Game& game) {
  for (const Sound track : music_tracks) stop_if_silent(game, track);
  stop_if_silent(game, s_heart_beat);
}

void add_music_check(Game& game) {
  game.stage.every(48, [&game] { stop_music_check(game); });
}

}  // namespace orvane
