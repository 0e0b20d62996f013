// The texts of the backpack screen, and the places that they share with its rows and markers.
#pragma once

#include <string_view>

#include "core/game.h"

namespace orvane {

namespace backpack_page {
// Found gear stands where an eighth slot would.
inline constexpr int found_row = backpack_size + 1;

constexpr Rect row_area(int row) {
  return {85, 176.0 + 50 * (row - 1), 301, 42};
}
constexpr Vec bar_corner(int row) {
  return {13, row_area(row).y + 2};
}

struct RoleHeader {
  EquipmentKind role;
  std::string_view text;
  Rect marker;
  Colour colour;  // also of the row that holds the role's item
};
inline constexpr RoleHeader role_headers[] = {{EquipmentKind::armour, "ARMOR", {13, 12, 100, 20}, {110, 170, 255}},
                                              {EquipmentKind::sidearm, "SIDEARM", {13, 35, 100, 20}, {255, 196, 64}},
                                              {EquipmentKind::mainarm, "MAIN ARM", {13, 58, 100, 20}, {255, 96, 56}}};
}  // namespace backpack_page

// Whether any slot holds an item of this kind.
bool carries_kind(const GameState& state, EquipmentKind kind);
bool shows_found_row(const GameState& state);

void draw_equipment_inventory(const GameState& state, DrawList& list);

}  // namespace orvane
