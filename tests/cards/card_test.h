// A character in front of whom cards are set up.
#pragma once

#include <optional>
#include <string_view>

#include "cards/card.h"
#include "support/test_game.h"

namespace orvane {

class CardTest : public testing::Test, public TestGame {
 protected:
  CardTest() { give_character(); }

  // Sets a card up and returns the screen that it asked for, without opening it.
  std::optional<ScreenId> show(std::string_view id) {
    game.stage.request(ScreenId::credits);
    show_card(game, id);
    return game.stage.requested() == ScreenId::credits ? std::nullopt : game.stage.requested();
  }

  // The caption of an option, or "" when it is not offered.
  std::string option1() const { return state.option1 ? state.option_text1 : ""; }
  std::string option2() const { return state.option2 ? state.option_text2 : ""; }

  bool says(std::string_view text) const { return state.card_description.find(text) != std::string::npos; }
};

}  // namespace orvane
