/*
 * Turns an item's name into the short lines that describe it, and a slot into its price. A weapon
 * first goes through `as_used` for the panel, so its lines can differ from the table and from the
 * fight. The lines kept in the slots are made for the card, skills and stocks of the moment, and
 * go stale when those change until they are made again.
 */
#include "item_panel/panel.h"

#include "core/tuning.h"
#include "engine/numbers.h"
#include "engine/strings.h"
#include "items/item_texts.h"

namespace orvane {
namespace {

std::string first_line(const GameState& state, const Weapon& weapon) {
  if (weapon.ammunition == nullptr) return feature_tag(weapon);
  return cat(weapon.ammunition->label, " [", state.*weapon.ammunition->good, "]");
}

std::string second_line(const GameState& state, const Weapon& weapon) {
  if (weapon.type == WeaponType::ranged) return stats_line(state, weapon);
  const MonsterGroups groups = monster_groups(state.card);
  // Applies to the skill alone: a weapon's hit of 3, a skill of 5 and a factor of 0.5 make 5.5,
  // shown as 6.
  const double on_skill = weapon.factors.on_power(groups);
  const double on_damage = weapon.factors.on_damage(groups);
  if (on_skill == 1 && on_damage == 1) return stats_line(state, weapon);
  // Unlike the fight, the panel scales only the skill's share of the hit, and leaves the clip out.
  return cat("hit.", ceil_int(weapon.hit + state.player_melee_hit * on_skill), "  dmg.",
             damage_text(scaled(melee_damage(state, weapon), on_damage)));
}

}  // namespace

PanelLines panel_lines(const GameState& state, std::string_view item) {
  if (const Weapon* weapon = find_weapon(item)) {
    const Weapon listed = as_used(*weapon, Use::panel);
    return {first_line(state, listed), second_line(state, listed)};
  }
  if (const Armor* armor = find_armor(item)) return {armor_tag(*armor), cat("defence.", armor->defence)};
  return {};
}

std::string_view kind_tag(std::string_view item) {
  // The tags must stand in the order of the enumerators, which index them.
  constexpr EnumArray<EquipmentKind, std::string_view, 4> tags{{"", "[SA] ", "[MA] ", "[A] "}};
  const Item* row = find_item(item);
  return tags[row != nullptr ? row->kind : EquipmentKind::none];
}

double sell_price(const BackpackSlot& slot) {
  const Item* item = find_item(slot.name);
  // Rounds up in cents: were the maximum 10, a price of 12.34 at condition 7 would give 863.8
  // cents, and so 8.64.
  return item != nullptr ? ceil_int(item->price / max_item_condition * slot.condition * 100) / 100.0 : 0;
}

void information_inventory_slot(Game& game, int slot) {
  BackpackSlot& place = game.state.player_inventory_slot[slot];
  PanelLines lines = panel_lines(game.state, place.name);
  place.description1 = std::move(lines.description1);
  place.description2 = std::move(lines.description2);
}

void information_inventory_slots(Game& game) {
  // Slots count from 1; slot 0 in a role's record means none.
  for (int slot = 1; slot <= backpack_size; ++slot) information_inventory_slot(game, slot);
}

}  // namespace orvane
