/*
 * Works out a weapon's power and damage from its catalogue figures and the character's skills, and
 * puts these and the traits of gear into short texts. Monsters play no part here; their factors
 * are applied by the callers that need them.
 */
#include "items/item_texts.h"

#include "engine/strings.h"

namespace orvane {

int base_power(const GameState& state, const Weapon& weapon) {
  return weapon.hit + (weapon.type == WeaponType::ranged ? state.player_projectile_hit : state.player_melee_hit);
}

// Skill and charge raise only the high end: 3-14 with a bonus of 2 and a charge of 4 becomes 3-20.
Range melee_damage(const GameState& state, const Weapon& weapon) {
  const int charge = weapon.ammunition == &ammunition::cell ? cell_bonus(state) : 0;
  return {weapon.damage.low, weapon.damage.high + state.player_melee_damage_bonus + charge};
}

std::string_view mode_tag(FireMode mode) {
  // Looked up by the value of `FireMode`, so the tags must keep the order of its enumerators.
  constexpr Numbered<std::string_view, 4> tags{{"", "[double]", "[burst]", "[full-auto]"}};
  return tags[static_cast<int>(mode)];
}

std::string feature_tag(const Weapon& weapon) {
  if (weapon.ignores_shocks) return "[Ignore Shocks]";
  return weapon.break_open > 0 ? cat("[+", weapon.break_open, "% Break Open]") : "";
}

// A powered weapon shows melee damage and still lists its clip.
std::string stats_line(const GameState& state, const Weapon& weapon) {
  const Range damage =
      weapon.type == WeaponType::ranged ? ammunition_damage(state, *weapon.ammunition) : melee_damage(state, weapon);
  std::string line = cat("hit.", base_power(state, weapon), "  dmg.", damage_text(damage), mode_tag(weapon.mode));
  if (weapon.ammunition != nullptr) line += cat("  clip.", weapon.clip);
  return line;
}

// The first match wins. Radiation is tested before sickness so that armour with both reads
// "[immune diseases]".
std::string armor_tag(const Armor& armor) {
  if (armor.speech_bonus > 0) return cat("[+", armor.speech_bonus, "% speech]");
  if (armor.flee_bonus > 0) return cat("[+", armor.flee_bonus, "% run away]");
  if (armor.flee_penalty > 0) return cat("[-", armor.flee_penalty, "% run away]");
  if (armor.radiation > 0) return armor.sickness > 0 ? "[immune diseases]" : "[immune radiation]";
  if (armor.sickness > 0) return "[immune virus]";
  if (armor.fire > 0) return "[immune fire]";
  return armor.electric > 0 ? "[electric]" : "";
}

std::string armor_defence_card_display(const Armor& armor) {
  // Worn electric armour gets its own wording here, ahead of the "[electric]" used in lists.
  const std::string tag = armor.electric > 0 ? "[immune electric]" : armor_tag(armor);
  return cat("def.", armor.defence, tag.empty() ? "" : "  ", tag);
}

}  // namespace orvane
