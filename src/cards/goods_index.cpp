/*
 * Finds a good's row in the goods table and, from the player's counts, tells whether he has
 * anything at all or lacks room for grenades.
 */
#include "cards/goods_index.h"

#include <algorithm>

namespace orvane {

const GoodsRow& goods_row(Good good) {
  // The result is dereferenced unchecked, so a good passed in must have a row in `goods_index`.
  return *std::find_if(std::begin(goods_index), std::end(goods_index),
                       [good](const GoodsRow& row) { return row.good == good; });
}

std::string spoken_name(std::string_view name) {
  std::string spoken(name);
  for (char& letter : spoken) {
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  }
  return spoken;
}

bool holds_nothing(const GameState& state) {
  return std::none_of(std::begin(goods::all), std::end(goods::all), [&state](Good good) { return state.*good > 0; });
}

bool pouch_full(const GameState& state) {
  return state.grenade >= state.grenade_max;
}

const GoodsRow& receivable(const GameState& state, const GoodsRow& row) {
  return row.good == goods::grenade && pouch_full(state) ? goods_row(goods::tools) : row;
}

}  // namespace orvane
