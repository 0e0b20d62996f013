// The cards that report what has just happened, or is about to.
#pragma once

#include <span>
#include <string_view>

#include "core/game.h"

namespace orvane {

struct Notice {
  std::string_view id;
  void (*set_up)(Game&);
};

std::span<const Notice> notices();

// The chance, in percent, of finding an enemy that ran away.
int track_down_chance(const GameState& state);

// "Stealth" and "Stalking": the enemy in `old_card` has not seen the player yet.
void set_up_approach(Game& game);

void set_up_mystery(Game& game);

}  // namespace orvane
