// What choosing an option sounds like.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/game.h"

namespace orvane {

struct ActionSound {
  int option;
  std::vector<Sound> sounds;  // all start together
  std::vector<std::string_view> cards;
};

std::span<const ActionSound> action_sounds();

// Plays the sounds of the recorded choice. Most options have none.
void card_option_sound(Game& game);

}  // namespace orvane
