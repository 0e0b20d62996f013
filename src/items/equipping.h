// What a press on a backpack slot does: equipping, replacing it with found gear, or switching weapons in a fight.
#pragma once

#include "core/game.h"

namespace orvane {

inline bool fight_running(const GameState& state) {
  return state.return_to_game == ScreenId::fight;
}

// Equips the slot's item, or takes it off if it is equipped, leaving a weapon's clip empty either way. Returns the
// role that it filled, if any.
EquipmentKind equipment_inventory_action(Game& game, int slot);

// The found item takes the slot, and the slot's role if it is of that kind; a weapon role that held the slot has its
// clip emptied. What lay there is lost.
void replace_equipment_inventory_action(Game& game, int slot);

// Takes the slot's weapon in hand, at the risk of a strike, or puts it away; then back to the fight. Armour stays on.
void switch_equipment_inventory_action1(Game& game, int slot);

}  // namespace orvane
