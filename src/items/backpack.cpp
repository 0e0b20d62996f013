/*
 * Keeps the slots of the backpack and the equipped roles in step. A role holds its own copy of an
 * item's name and condition with the number of its slot, so whatever changes a slot has to see to
 * the role as well. Found gear comes in by `pickup_gear` when there is room; `replace_gear` only
 * opens the inventory and leaves replace mode on until `end_replace_mode`.
 */
#include "items/backpack.h"

#include <algorithm>
#include <utility>

#include "cards/card.h"
#include "core/sounds.h"
#include "core/tuning.h"
#include "engine/strings.h"
#include "items/catalogue.h"

namespace orvane {
namespace {

// With every slot taken the item goes nowhere and the caller isn't told, so ask `has_free_slot`
// first.
void store(GameState& state, std::string_view item, int condition) {
  for (BackpackSlot& slot : state.player_inventory_slot) {
    if (!slot.empty()) continue;
    slot.name = item;
    slot.condition = condition;
    return;
  }
}

void pickup_audio(Game& game) {
  game.play(s_open_bag);
  // By now `card` may name the next card; `old_card` is what names the gear.
  const Item* item = find_item(game.state.old_card);
  if (item != nullptr && item->pickup_sound) game.play(*item->pickup_sound);
}

}  // namespace

std::string_view empty_name(EquipmentKind role) {
  return role == EquipmentKind::armour ? no_armor().id : bare_hands(role).id;
}

bool role_filled(const GameState& state, EquipmentKind role) {
  // Without the first test `none` would be read as the sidearm, since `arm_of` gives that for
  // anything but the mainarm.
  return role != EquipmentKind::none && equipment_record(state, role).name != empty_name(role);
}

EquipmentKind role_of_slot(const GameState& state, int slot) {
  EquipmentKind found = EquipmentKind::none;
  // Ask with a slot from 1 up: a cleared role has slot 0, which would match.
  for (const EquipmentKind role : equipment_roles) {
    if (equipment_record(state, role).slot == slot) found = role;
  }
  return found;
}

void set_role(GameState& state, EquipmentKind role, EquipmentRecord record) {
  equipment_record(state, role) = std::move(record);
  // Armour has to be kept out here, or `arm_of` would empty the sidearm's clip.
  if (role == EquipmentKind::sidearm || role == EquipmentKind::mainarm) arm_of(state, role).ammo_clip = 0;
}

void clear_role(GameState& state, EquipmentKind role) {
  set_role(state, role, {std::string(empty_name(role))});
}

void unequip_slot(GameState& state, int slot) {
  for (const EquipmentKind role : equipment_roles) {
    if (equipment_record(state, role).slot == slot) clear_role(state, role);
  }
}

void empty_slot(GameState& state, int slot) {
  state.player_inventory_slot[slot] = {};
  unequip_slot(state, slot);
}

int items_carried(const GameState& state) {
  const auto& slots = state.player_inventory_slot;
  return static_cast<int>(std::count_if(slots.begin(), slots.end(), [](const auto& slot) { return !slot.empty(); }));
}

void count_inventory(Game& game) {
  game.state.inventory_slot_count = items_carried(game.state);
}

bool has_free_slot(const GameState& state) {
  // Counts anew, because `inventory_slot_count` is only as fresh as the last `count_inventory`.
  return items_carried(state) < backpack_size;
}

void pickup_gear(Game& game) {
  GameState& state = game.state;
  // Has to come before `announce_pickup`, which overwrites `card`: storing, text and sound all go
  // by `old_card`.
  state.old_card = state.card;
  // Before the next card is set up: that rolls another condition than the one the player was shown.
  store(state, state.old_card, state.item_found_condition);
  announce_pickup(state);
  end_replace_mode(state);
  card(game);
  pickup_audio(game);
  game.stage.request(ScreenId::explore);
}

void replace_gear(Game& game) {
  GameState& state = game.state;
  state.pickup_logic = true;
  state.pickup_bottom_information = true;
  state.old_card = state.card;
  game.play(s_open_bag);
  game.stage.request(ScreenId::equipment_inventory);
}

void pickup_buy_gear(Game& game, std::string_view item) {
  store(game.state, item, max_item_condition);
}

bool replace_mode(const GameState& state) {
  // A press in this mode writes `old_card` into a slot, which must never hold anything but an item.
  return state.pickup_logic && find_item(state.old_card) != nullptr;
}

void announce_pickup(GameState& state) {
  state.card = "Picked Up";
  state.card_description = cat("You have picked up ", state.old_card, "..");
}

void end_replace_mode(GameState& state) {
  state.pickup_logic = false;
  state.pickup_bottom_information = false;
}

}  // namespace orvane
