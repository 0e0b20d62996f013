#include "items/equipping.h"

#include <algorithm>

#include "combat/strike.h"
#include "core/sounds.h"
#include "items/backpack.h"
#include "items/equipment_stats.h"

namespace orvane {
namespace {

// The role names the slot's item. Nothing is loaded here: that is for the fight.
void fill_role(Game& game, EquipmentKind role, int slot) {
  const BackpackSlot& source = game.state.player_inventory_slot[slot];
  set_role(game.state, role, {source.name, source.condition, slot});
  equipment_stats(game);
}

void switch_weapon(Game& game, EquipmentKind role, int slot) {
  GameState& state = game.state;
  Arm& arm = arm_of(state, role);
  if (arm.holster.slot == slot) {
    // Put away, the weapon leaves its name and its slot; the hand keeps the condition.
    set_role(state, role, {std::string(empty_name(role)), arm.holster.condition});
  } else {
    // A weapon taken in hand comes with its own rounds loaded, never with those of the one before it.
    fill_role(game, role, slot);
    roll_strike(game);
    arm.reload_chance = roll_reload_chance(game);
    risk_reload(game, arm.reload_chance);
    arm.ammo_clip = std::min(arm.max_ammo, arm.ammo);
  }
  game.stage.request(state.return_to_game);
}

}  // namespace

EquipmentKind equipment_inventory_action(Game& game, int slot) {
  EquipmentKind filled = EquipmentKind::none;
  if (role_of_slot(game.state, slot) != EquipmentKind::none) {
    unequip_slot(game.state, slot);
    game.play_anew(s_equip);
  } else if (const Item* item = find_item(game.state.player_inventory_slot[slot].name)) {
    filled = item->kind;
    fill_role(game, filled, slot);
    game.play_anew(item->equip_sound);
  }
  display_correct_card_details(game);
  return filled;
}

void replace_equipment_inventory_action(Game& game, int slot) {
  GameState& state = game.state;
  const Item* item = find_item(state.old_card);
  if (item == nullptr) return;
  const bool keeps_role = equipment_record(state, item->kind).slot == slot;
  empty_slot(state, slot);
  state.player_inventory_slot[slot] = {state.old_card, state.item_found_condition};
  if (keeps_role) fill_role(game, item->kind, slot);
  announce_pickup(state);
  state.pickup_bottom_information = false;
  game.play_anew(item->equip_sound);
}

void switch_equipment_inventory_action1(Game& game, int slot) {
  const Item* item = find_item(game.state.player_inventory_slot[slot].name);
  if (item == nullptr) return;
  if (item->kind == EquipmentKind::armour) return game.play_anew(s_select);
  switch_weapon(game, item->kind, slot);
  game.play_anew(item->equip_sound);
}

}  // namespace orvane
