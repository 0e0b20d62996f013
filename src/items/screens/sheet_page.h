// The texts of the character sheet, and the places that they share with its bars and buttons.
#pragma once

#include <string_view>

#include "core/game.h"

namespace orvane {

namespace sheet {
inline constexpr Rect experience_bar{10, 26, 135, 8};
inline constexpr Rect health_bar{252, 48, 138, 17};
inline constexpr Rect radiation_bar{252, 67, 138, 17};
inline constexpr Rect virus_bar{252, 86, 138, 17};

struct GearEntry {
  EquipmentKind role;
  std::string_view label;
  Vec bar;
};
inline constexpr GearEntry gear_entries[] = {{EquipmentKind::armour, "ARMOR", {12, 254}},
                                             {EquipmentKind::sidearm, "SIDE", {12, 290}},
                                             {EquipmentKind::mainarm, "MAIN", {12, 330}}};

// The middle of each medicine's count and button.
inline constexpr double medicine_columns[] = {75, 200, 325};
}  // namespace sheet

void draw_inventory(const Game& game, DrawList& list);

}  // namespace orvane
