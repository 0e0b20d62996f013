// What a card's two options do.
#pragma once

#include <string>
#include <utility>

#include "core/game.h"

namespace orvane {

// Every effect ends by asking for a screen, itself or through the card it sets up.
using Effect = void (*)(Game&);

// Null for an option that the card never offers.
struct Effects {
  Effect option1 = nullptr;
  Effect option2 = nullptr;
};

// Shows the card on display again with a new text, without setting it up anew.
inline void show_again(Game& game, std::string text) {
  game.state.card_description = std::move(text);
  game.stage.request(ScreenId::explore);
}

}  // namespace orvane
