/*
 * Keeps the shown category and the figures derived from gear and backpack in step with the game
 * state. update does so every frame but skips the backpack for merchants that buy nothing from it,
 * while refresh derives everything.
 */
#include "merchant/screens/visit.h"

#include <algorithm>

#include "item_panel/panel.h"
#include "items/backpack.h"
#include "items/equipment_stats.h"

namespace orvane {
namespace {

bool has_sell_list(const Merchant& merchant) {
  const std::vector<Category>& categories = merchant.categories;
  return std::any_of(categories.begin(), categories.end(),
                     [](const Category& category) { return category.stock == Stock::backpack; });
}

}  // namespace

Visit::Visit(Game& game, const Merchant& visited)
    : merchant(visited), currency(currency_of(visited.id)), game_(game), has_sell_list_(has_sell_list(visited)) {
  // Sets category_, which category() dereferences unchecked.
  refresh();
}

void Visit::update() {
  follow_category();
  equipment_stats(game_);
  // Whatever list is shown, so that a gamble's winnings reach the backpack's lines at once.
  if (has_sell_list_) {
    information_inventory_slots(game_);
    count_inventory(game_);
  }
}

void Visit::refresh() {
  follow_category();
  equipment_stats(game_);
  information_inventory_slots(game_);
  count_inventory(game_);
}

void Visit::follow_category() {
  category_ = find_row(merchant.categories, game_.state.merchant_category);
  // A category this merchant lacks falls back to the first, so the list must not be empty.
  if (category_ == nullptr) category_ = &merchant.categories.front();
}

double Visit::balance() const {
  return orvane::balance(game_.state, currency);
}

}  // namespace orvane
