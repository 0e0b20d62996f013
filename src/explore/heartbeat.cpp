#include "explore/heartbeat.h"

#include "core/sounds.h"
#include "engine/numbers.h"

namespace orvane {
namespace {

constexpr int fade_frames = seconds(1);

bool in_danger(const GameState& state) {
  return state.player_health < floor_int(state.player_max_health * 0.3) || radiation_high(state) || virus_high(state);
}

}  // namespace

bool health_low(const GameState& state) {
  return state.player_health < state.player_max_health / 3.0;
}

bool radiation_high(const GameState& state) {
  return state.player_radiation > floor_int(state.player_max_radiation * 0.5);
}

bool virus_high(const GameState& state) {
  return state.player_sickness > floor_int(state.player_max_sickness * 0.5);
}

void heartbeat(Game& game) {
  Audio& audio = game.audio;
  if (!in_danger(game.state) || game.stage.screen() == ScreenId::death) {
    audio.fade(s_heart_beat, 0, fade_frames);
    return;
  }
  // One that is on its way out is left to end; the music check then stops it, and it can begin again.
  if (audio.looping(s_heart_beat) && audio.target_gain(s_heart_beat) == 0) return;
  audio.loop(s_heart_beat);
  audio.fade(s_heart_beat, game.state.sfx_volume, fade_frames);
}

}  // namespace orvane
