// What the equipped gear amounts to. The records are derived when asked for, so they are never stale.
#pragma once

#include <string>
#include <string_view>

#include "core/game.h"
#include "items/catalogue.h"

namespace orvane {

// A weapon role as it stands against the current card.
struct ArmedWeapon {
  const Weapon* weapon;  // never null: "Punch" or "Kick" for an empty role
  int ammo = 0;          // the pool that it fires from
  int power = 0;
  Range damage{};

  // All three are empty for a plain melee weapon.
  std::string_view ammo_combat_display() const;  // "9mm"
  std::string ammo_card_display() const;         // "[12]"
  std::string clip_card_display() const;         // "clip.7"

  std::string damage_combat_display() const;  // "3-14"
  std::string power_card_display() const;     // "hit.5"
  std::string damage_card_display() const;    // "dmg.3-14[burst]"
  std::string ability_display() const;        // "  [Ignore Shocks]"
};

// The role is the sidearm or the main arm. On the fight screen, a weapon with nothing in its pool or clip is bare
// hands.
ArmedWeapon armed_weapon(const Game& game, EquipmentKind role);

// `no_armor()` when nothing is worn.
const Armor& worn_armor(const GameState& state);

// Copies into the state those derived values that are saved: each arm's pool and clip size, and the armour's bonuses.
void equipment_stats(Game& game);

// The same, and then the equipped half of a found item's comparison, for the role in `display_condition`.
void display_correct_card_details(Game& game);

}  // namespace orvane
