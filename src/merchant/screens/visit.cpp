#include "merchant/screens/visit.h"

#include "item_panel/panel.h"
#include "items/backpack.h"
#include "items/equipment_stats.h"

namespace orvane {

Visit::Visit(Game& game, const Merchant& visited) : merchant(visited), currency(currency_of(visited.id)), game_(game) {
  refresh();
}

void Visit::update() {
  follow_category();
  if (category_->stock == Stock::backpack) information_inventory_slots(game_);
  count_inventory(game_);
}

void Visit::refresh() {
  follow_category();
  equipment_stats(game_);
  information_inventory_slots(game_);
  count_inventory(game_);
}

void Visit::follow_category() {
  category_ = find_row(merchant.categories, game_.state.merchant_category);
  if (category_ == nullptr) category_ = &merchant.categories.front();
}

double Visit::balance() const {
  return orvane::balance(game_.state, currency);
}

}  // namespace orvane
