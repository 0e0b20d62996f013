// The two options of the card on display.
#pragma once

#include <string_view>

#include "core/game_state.h"

namespace orvane {

inline void offer_option1(GameState& state, std::string_view caption) {
  state.option1 = true;
  state.option_text1 = caption;
}

inline void offer_option2(GameState& state, std::string_view caption) {
  state.option2 = true;
  state.option_text2 = caption;
}

inline void withdraw_options(GameState& state) {
  state.option1 = false;
  state.option2 = false;
}

}  // namespace orvane
