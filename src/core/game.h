// Everything a rule or a screen can reach. There is one, and it is passed by reference.
#pragma once

#include "core/game_state.h"
#include "core/settings.h"
#include "engine/audio.h"
#include "engine/random.h"
#include "engine/stage.h"
#include "engine/storage.h"
#include "platform/advertising.h"
#include "platform/platform.h"

namespace orvane {

struct Game {
  using OpenScreen = void (*)(Game&, ScreenId);

  Game(Platform& machine, Advertising& ads, const Settings& chosen, OpenScreen open_screen)
      : platform(machine),
        advertising(ads),
        settings(chosen),
        audio(machine.sound()),
        storage(machine.files()),
        random(chosen.seed),
        looks(~chosen.seed),
        stage([this, open_screen](ScreenId screen) { open_screen(*this, screen); }) {}

  // An effect, once, at the player's volume.
  void play(Sound effect) { audio.play(effect, state.sfx_volume); }
  // The same, cutting it off if it is still being heard.
  void play_anew(Sound effect) {
    audio.stop(effect);
    play(effect);
  }

  Platform& platform;
  Advertising& advertising;
  const Settings settings;
  GameState state;
  Audio audio;
  Storage storage;
  Random random;  // for the rules
  Random looks;   // for pictures and sounds, so that a flicker never changes a roll
  Stage stage;
};

}  // namespace orvane
