// The one lock that all buttons share. It keeps a press from counting while a screen is still appearing, or while
// another press is being carried out. It has no owner: whoever touched it last decides.
#pragma once

#include "core/game.h"

namespace orvane {

inline void lock_input(Game& game) {
  game.state.button_state = false;
}

// Opens the lock.
inline void button_state(Game& game) {
  game.state.button_state = true;
}

inline bool input_open(const Game& game) {
  return game.state.button_state && !game.stage.input_blocked();
}

}  // namespace orvane
