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
  GameState& state = game.state;
  const BackpackSlot& source = state.player_inventory_slot[slot];
  equipment_record(state, role) = {source.name, source.condition, slot};
  equipment_stats(game);
}

// Rounds belong to the weapon that loaded them. A weapon put on or taken off outside a fight leaves its role's clip
// empty, so that a fight that goes on afterwards, and has no free reload to give, loads the new weapon from its own
// ammunition at its first press, or leaves it bare-handed when there is none.
void empty_clip(GameState& state, EquipmentKind role) {
  if (role == EquipmentKind::sidearm || role == EquipmentKind::mainarm) arm_of(state, role).ammo_clip = 0;
}

void switch_weapon(Game& game, EquipmentKind role, int slot) {
  GameState& state = game.state;
  Arm& arm = arm_of(state, role);
  if (arm.holster.slot == slot) {
    arm.holster.name = empty_name(role);
    arm.holster.slot = 0;
    arm.ammo_clip = 0;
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
  if (const EquipmentKind held = role_of_slot(game.state, slot); held != EquipmentKind::none) {
    unequip_slot(game.state, slot);
    empty_clip(game.state, held);
    game.play_anew(s_equip);
  } else if (const Item* item = find_item(game.state.player_inventory_slot[slot].name)) {
    filled = item->kind;
    fill_role(game, filled, slot);
    empty_clip(game.state, filled);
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
  const EquipmentKind held = role_of_slot(state, slot);
  empty_slot(state, slot);
  state.player_inventory_slot[slot] = {state.old_card, state.item_found_condition};
  if (keeps_role) fill_role(game, item->kind, slot);
  empty_clip(state, held);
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
