// The kinds of monster against which weapons do better or worse.
#pragma once

#include <string_view>

#include "engine/random.h"

namespace orvane {

inline constexpr double weak1 = 0.75;
inline constexpr double weak2 = 0.5;
inline constexpr double weak3 = 0.25;
inline constexpr double strong1 = 1.25;

struct MonsterGroups {
  bool flying = false;
  bool shelled = false;
  bool robot = false;
  bool terrestrial = false;
  bool flammable = false;
  bool plague = false;
  bool firestarter = false;
};

// None, for most monsters and for every other card.
MonsterGroups monster_groups(std::string_view card);

// How a melee weapon fares against each group. The first scales its power, the others its damage.
struct MeleeFactors {
  double flying = 1;
  double shelled = 1;
  double robot = 1;
  double terrestrial = 1;

  constexpr double on_power(MonsterGroups groups) const { return groups.flying ? flying : 1; }
  constexpr double on_damage(MonsterGroups groups) const {
    if (groups.shelled) return shelled;
    if (groups.robot) return robot;
    return groups.terrestrial ? terrestrial : 1;
  }
};

// A damage range as it is shown against a group: rounded inwards.
Range scaled(Range damage, double factor);

}  // namespace orvane
