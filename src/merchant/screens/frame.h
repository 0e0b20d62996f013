// The texts of the merchant screen: the frame that all categories share, and the rows inside it.
#pragma once

#include <string>

#include "merchant/screens/visit.h"

namespace orvane {

void draw_merchant_frame(const GameState& state, const Visit& visit, DrawList& list);
void draw_merchant_rows(const GameState& state, const Visit& visit, DrawList& list);

// Whether the player can buy any of a category's goods.
bool has_buy_column(const Category& category);

// "[ RATIONS 12 ]" and "BACKPACK [7/3]".
std::string currency_line(const Visit& visit);
std::string backpack_line(const GameState& state);

}  // namespace orvane
