// A character who is shown cards and chooses their options, without waiting for the screens.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "cards/card.h"
#include "effects/card_effect.h"
#include "support/test_game.h"

namespace orvane {

class Choosing : public ::testing::Test, public TestGame {
 protected:
  Choosing() { give_character(); }

  void show(std::string_view id) {
    call([id](Game& played) { show_card(played, id); });
  }

  // Afterwards `heard` knows only the sounds of this choice.
  void choose(int option) {
    ASSERT_TRUE(option == 1 ? state.option1 : state.option2) << state.card << " does not offer option " << option;
    state.player_option1 = option == 1;
    state.player_option2 = option == 2;
    platform.started_sounds.clear();
    const std::string chosen_on = state.card;
    card_effect(game);
    EXPECT_TRUE(game.stage.settle()) << "option " << option << " of " << chosen_on << " leads to no screen";
  }

  // Plays a scene many times from the same start, and gives the share of each result that it names.
  template <typename Scene>
  std::map<std::string, double> shares(int times, Scene scene) {
    const GameState start = state;
    std::map<std::string, double> results;
    for (int run = 0; run < times; ++run) {
      state = start;
      results[scene()] += 1.0 / times;
    }
    state = start;
    return results;
  }

  bool says(std::string_view words) const { return state.card_description.find(words) != std::string::npos; }
};

inline auto share(const std::string& result, double expected) {
  return ::testing::Pair(result, ::testing::DoubleNear(expected, 0.06));
}

}  // namespace orvane
