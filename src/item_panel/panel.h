// The lines that describe an item in the backpack and on a merchant's sell list, and what it sells for.
#pragma once

#include <string>
#include <string_view>

#include "core/game.h"

namespace orvane {

struct PanelLines {
  std::string description1;  // beside the name: the feature, or the ammunition with its stock
  std::string description2;  // under it: hit, damage and clip against the current card, or defence
};

// Both are empty for a name that is no item.
PanelLines panel_lines(const GameState& state, std::string_view item);

// "[SA] ", "[MA] " or "[A] ", to stand right before the name; nothing for a name that is no item.
std::string_view kind_tag(std::string_view item);

// In dollars, rounded up to whole cents; 0 for an empty slot.
double sell_price(const BackpackSlot& slot);

// Brings the two lines that a slot keeps up to date: those of one slot, or of all seven.
void information_inventory_slot(Game& game, int slot);
void information_inventory_slots(Game& game);

}  // namespace orvane
