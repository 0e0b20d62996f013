#include "core/start_up.h"

#include "core/discovery.h"
#include "core/save_files.h"

namespace orvane {

void startgame_settings(Game& game) {
  GameState& state = game.state;
  static_cast<PlayState&>(state) = {.button_state = state.button_state};  // the lock is the buttons' business
  state.sidearm = {.holster = state.sidearm.holster};
  state.mainarm = {.holster = state.mainarm.holster};
  for (Mission& mission : state.mission) mission = {.quest = mission.quest, .completed = mission.completed};
  // The score file has the last word on these.
  for (const char* region : {"Volcano", "Pyramid", "Robotron"}) discover(state, region, false);
  load_sound(game);
}

}  // namespace orvane
