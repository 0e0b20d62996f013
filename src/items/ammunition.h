// The ten kinds of ammunition. A ranged weapon has no damage of its own: it deals that of what it fires.
#pragma once

#include <string>
#include <string_view>

#include "core/goods.h"
#include "items/monster_groups.h"

namespace orvane {

struct Ammunition {
  Good good;
  std::string_view label;
  Range damage;
  double robot = 1;
  double terrestrial = 1;
  double plague = 1;
  double flammable = 1;
  double firestarter = 1;

  // As the card of a found weapon names it.
  constexpr std::string_view found_word() const { return good == goods::cell ? "power cell" : label; }
};

namespace ammunition {
inline constexpr Ammunition mm9{goods::mm9, "9mm", {3, 14}, weak1, weak1};
inline constexpr Ammunition acp45{goods::acp45, ".45 ACP", {6, 12}, weak1, weak1};
inline constexpr Ammunition cal762{goods::cal762, "7.62 cal.", {5, 16}, weak1, weak1};
inline constexpr Ammunition cal50{goods::cal50, ".50 cal.", {6, 18}, weak1, weak1};
inline constexpr Ammunition gauge12{goods::gauge12, "12-gauge", {4, 16}, weak1, weak1, strong1};
inline constexpr Ammunition cell{goods::cell, "cell", {8, 12}, strong1, weak1};
inline constexpr Ammunition fuel{goods::fuel, "fuel", {12, 20}, weak3, strong1, strong1, strong1, weak3};
inline constexpr Ammunition mm40{goods::mm40, "40mm gr.", {18, 28}};
inline constexpr Ammunition rocket{goods::rocket, "rocket", {24, 34}};
inline constexpr Ammunition grenade{goods::grenade, "grenade", {12, 20}};
}  // namespace ammunition

// What computing adds to the top of a cell weapon's damage.
int cell_bonus(const GameState& state);

// Damage before and with the factor of the monster on the card; the factor is 1 where that makes no difference.
struct FactoredDamage {
  Range range;
  double factor = 1;
};

// The fight rolls over the range, multiplies, and rounds up.
FactoredDamage ammunition_roll(const GameState& state, const Ammunition& kind);

// The range that is shown against the current card.
Range ammunition_damage(const GameState& state, const Ammunition& kind);

// "3-14"
std::string damage_text(Range damage);

}  // namespace orvane
