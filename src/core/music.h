// Which track plays, and the fades between tracks.
#pragma once

#include <initializer_list>

#include "core/game.h"

namespace orvane {

inline constexpr int music_fade_frames = seconds(1);

// A track on its way out does not count: a screen that wants it gets it back.
bool any_track_playing(const Game& game, std::initializer_list<Sound> tracks);

// Fades a track in, beside whatever plays.
void start_track(Game& game, Sound track);
// Fades a track in and all others out, unless it is playing already.
void change_track(Game& game, Sound track);

// Takes effect at once, on the track that plays.
void set_music_volume(Game& game, double volume);

// Stops the loops that have faded to silence.
void stop_music_check(Game& game);
// Runs that check every 48 frames for as long as the screen is open.
void add_music_check(Game& game);

}  // namespace orvane
