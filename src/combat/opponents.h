// Everything that can be fought: how it strikes, how it is escaped, when it flees and what it leaves behind.
// Its power and health belong to its card.
#pragma once

#include <span>
#include <string_view>

#include "core/goods.h"
#include "engine/random.h"

namespace orvane {

enum class Remains {
  unknown,  // of an opponent that no card sets up
  carcass,
  corpse,  // one that can be searched
  machine,
  vanishes,
  body,  // a person's
};

struct Harvest {
  Good good = nullptr;
  std::string_view name{};
  Range amount{};
};

struct Opponent {
  static constexpr int never_flees = 0;

  std::string_view id;
  Range normal;
  Range radiation;
  Range sickness;
  Range fire;
  Range electric;
  Range escape;       // the player's chance; skill and bonuses raise its upper end
  int flight_factor;  // times its share of health left, it is what its roll to flee must beat
  Remains remains;
  Harvest harvest{};

  constexpr bool breathes_fire() const { return fire.high > 0; }
  constexpr bool shocks() const { return electric.high > 0; }
};

std::span<const Opponent> opponents();

// Null for a card that cannot be fought.
const Opponent* find_opponent(std::string_view id);

}  // namespace orvane
