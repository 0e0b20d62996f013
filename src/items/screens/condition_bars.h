// An item's condition as a bar, and the repair button behind it.
#pragma once

#include <functional>

#include "ui/bar.h"

namespace orvane {

// It flashes while the item is nearly worn out. The condition is a field of the game's state, read every frame.
BarOptions condition_bar(Rect area, const int& condition);

// The bar of the sheet and of the backpack, by its top left corner.
constexpr Rect item_bar_area(Vec at) {
  return {at.x, at.y, 62, 18};
}

// Such a bar, to be pressed for a repair. After the attempt its screen opens anew.
void add_repairable_bar(Game& game, Vec at, const int& condition, std::function<void()> repair);

}  // namespace orvane
