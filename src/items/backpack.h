// The seven slots, the three roles that point into them, and how gear gets in and out.
#pragma once

#include <string_view>

#include "core/game.h"

namespace orvane {

inline constexpr EquipmentKind weapon_roles[] = {EquipmentKind::sidearm, EquipmentKind::mainarm};
inline constexpr EquipmentKind equipment_roles[] = {EquipmentKind::armour, EquipmentKind::sidearm,
                                                    EquipmentKind::mainarm};

// Both are as constant as the state they are given.
template <typename State>
auto& arm_of(State& state, EquipmentKind role) {
  return role == EquipmentKind::mainarm ? state.mainarm : state.sidearm;
}
template <typename State>
auto& equipment_record(State& state, EquipmentKind role) {
  return role == EquipmentKind::armour ? state.player_armor : arm_of(state, role).holster;
}

// "-", "Punch" or "Kick".
std::string_view empty_name(EquipmentKind role);
bool role_filled(const GameState& state, EquipmentKind role);
// In which role a slot's item is equipped, if in any.
EquipmentKind role_of_slot(const GameState& state, int slot);

// The one way gear goes into a role or out of it. Rounds belong to the weapon that loaded them, so a weapon role
// that changes is left with an empty clip: loading is the fight's business, at its start, at a press on an empty
// clip, or when a weapon is taken in hand in it.
void set_role(GameState& state, EquipmentKind role, EquipmentRecord record);
// The role takes its empty name, condition 0 and slot 0. The item stays in its slot.
void clear_role(GameState& state, EquipmentKind role);
// The same for whichever role holds the item in this slot.
void unequip_slot(GameState& state, int slot);
// The item is gone, and so is any role that held it.
void empty_slot(GameState& state, int slot);

int items_carried(const GameState& state);
void count_inventory(Game& game);
bool has_free_slot(const GameState& state);

// The found item on display goes into the lowest free slot; with none, the player chooses a slot for it.
void pickup_gear(Game& game);
void replace_gear(Game& game);
void pickup_buy_gear(Game& game, std::string_view item);

// Found gear is waiting for the player to choose its slot.
bool replace_mode(const GameState& state);
// Turns the card into "Picked Up", without setting it up.
void announce_pickup(GameState& state);
void end_replace_mode(GameState& state);

}  // namespace orvane
