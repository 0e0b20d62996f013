// What the fight screen tells the player: the opponent's state, and the odds of each action.
#pragma once

#include "core/game.h"

namespace orvane {

constexpr Vec weapon_centre(EquipmentKind role) {
  return {role == EquipmentKind::mainarm ? 280.0 : 120.0, 425};
}
inline constexpr Vec grenade_centre{345, 275};

void add_fight_display(Game& game);

}  // namespace orvane
