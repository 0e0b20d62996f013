/*
 * Turns the names held in the state's roles into weapon and armour figures, worked out on demand
 * for fights and cards, and copied into the arms and the player's bonuses. Both ways share one
 * lookup and one reading of the pool, so they agree on which weapon is held. The copies are as old
 * as the last run of `equipment_stats`, so a change of role must be followed by one before they
 * are read.
 */
#include "items/equipment_stats.h"

#include "engine/numbers.h"
#include "engine/strings.h"
#include "items/backpack.h"
#include "items/item_texts.h"

namespace orvane {
namespace {

// A known weapon of the wrong kind counts as an empty role, just like an unknown name: a main arm
// named in the sidearm's holster gives "Punch".
const Weapon& equipped_weapon(const GameState& state, EquipmentKind role) {
  const Weapon* weapon = find_weapon(arm_of(state, role).holster.name);
  return weapon != nullptr && weapon->kind == role ? *weapon : bare_hands(role);
}

// `good` points to a member of the state, so weapons that use the same ammunition draw on one
// shared count.
int pool_of(const GameState& state, const Weapon& weapon) {
  return weapon.ammunition != nullptr ? state.*weapon.ammunition->good : 0;
}

// Rounds in either place keep the weapon in use: a pool of 0 with 2 still in the clip is enough.
// The clip here is what the arm has loaded, not the catalogue's size.
bool useless_in_fight(const Game& game, const Weapon& weapon) {
  return game.stage.screen() == ScreenId::fight && weapon.ammunition != nullptr && pool_of(game.state, weapon) == 0 &&
         arm_of(game.state, weapon.kind).ammo_clip == 0;
}

// A ranged weapon must have ammunition, as the pointer is followed without a test.
ArmedWeapon against_card(const GameState& state, const Weapon& weapon) {
  if (weapon.type == WeaponType::ranged) {
    return {&weapon, pool_of(state, weapon), base_power(state, weapon), ammunition_damage(state, *weapon.ammunition)};
  }
  const MonsterGroups groups = monster_groups(state.card);
  // Power rounds up: 5 at a factor of 1.5 gives 8.
  return {&weapon, pool_of(state, weapon), ceil_int(base_power(state, weapon) * weapon.factors.on_power(groups)),
          scaled(melee_damage(state, weapon), weapon.factors.on_damage(groups))};
}

}  // namespace

std::string_view ArmedWeapon::ammo_combat_display() const {
  if (weapon->ammunition == &ammunition::mm40) return weapon->kind == EquipmentKind::sidearm ? "40mm Gr." : "40mm Gr";
  return weapon->ammunition != nullptr ? weapon->ammunition->label : "";
}

std::string ArmedWeapon::ammo_card_display() const {
  return weapon->ammunition != nullptr ? cat("[", ammo, "]") : "";
}

// The size from the catalogue, not the rounds now loaded.
std::string ArmedWeapon::clip_card_display() const {
  return weapon->ammunition != nullptr ? cat("clip.", weapon->clip) : "";
}

std::string ArmedWeapon::damage_combat_display() const {
  return damage_text(damage);
}

std::string ArmedWeapon::power_card_display() const {
  return cat("hit.", power);
}

std::string ArmedWeapon::damage_card_display() const {
  return cat("dmg.", damage_text(damage), mode_tag(weapon->mode));
}

std::string ArmedWeapon::ability_display() const {
  const std::string tag = feature_tag(*weapon);
  return tag.empty() ? tag : "  " + tag;
}

ArmedWeapon armed_weapon(const Game& game, EquipmentKind role) {
  const GameState& state = game.state;
  const Weapon& weapon = equipped_weapon(state, role);
  if (useless_in_fight(game, weapon)) {
    // Hands that stand in for an empty weapon take no account of the monster.
    const Weapon& hands = bare_hands(role);
    return {&hands, 0, base_power(state, hands), melee_damage(state, hands)};
  }
  return against_card(state, weapon);
}

const Armor& worn_armor(const GameState& state) {
  const Armor* armor = find_armor(state.player_armor.name);
  return armor != nullptr ? *armor : no_armor();
}

void equipment_stats(Game& game) {
  GameState& state = game.state;
  for (const EquipmentKind role : weapon_roles) {
    const Weapon& weapon = equipped_weapon(state, role);
    Arm& arm = arm_of(state, role);
    arm.ammo = pool_of(state, weapon);
    // Switching weapons fills the clip up to this limit straight afterwards: a size of 15 with a
    // pool of 9 loads 9. A weapon that has run dry in a fight gets 0, in step with the bare hands
    // from `armed_weapon`.
    arm.max_ammo = useless_in_fight(game, weapon) ? 0 : weapon.clip;
  }
  const Armor& armor = worn_armor(state);
  state.player_flee_bonus = armor.flee_bonus;
  state.player_speech_bonus = armor.speech_bonus;
}

// A role of none refreshes the saved values but leaves the comparison texts as they were.
void display_correct_card_details(Game& game) {
  equipment_stats(game);
  GameState& state = game.state;
  const EquipmentKind role = state.display_condition;
  if (role == EquipmentKind::armour) {
    state.armor_armed = state.player_armor.name;
    state.armor_armed_details = armor_defence_card_display(worn_armor(state));
  } else if (role == EquipmentKind::sidearm || role == EquipmentKind::mainarm) {
    // The comparison is read beside its card, even when that card is set up from the fight screen.
    const ArmedWeapon armed = against_card(state, equipped_weapon(state, role));
    // Assigned first, which drops the previous card's text, because the ammunition parts below are
    // appended.
    state.weapon_armed = arm_of(state, role).holster.name;
    state.weapon_armed_details = cat(armed.power_card_display(), "   ", armed.damage_card_display());
    if (armed.weapon->ammunition != nullptr) {
      state.weapon_armed += cat("   ", armed.ammo_combat_display(), " ", armed.ammo_card_display());
      state.weapon_armed_details += cat("   ", armed.clip_card_display());
    }
  }
}

}  // namespace orvane
