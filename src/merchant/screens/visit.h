// One visit to a merchant: the controller of the screen, and what its other elements share.
#pragma once

#include "core/game.h"
#include "merchant/merchants.h"

namespace orvane {

class Visit : public Element {
 public:
  Visit(Game& game, const Merchant& visited);

  // Keeps current, every frame, what the gear and the backpack's lines derive from the state.
  void update() override;

  // Follows `merchant_category`, and derives anew all that depends on the gear and the skills.
  void refresh();

  const Category& category() const { return *category_; }
  const Offer& offer(int row) const { return category_->rows[row].offer; }

  double balance() const;
  // The currency flash shows how the balance has moved since this was last called.
  void note_balance() { noted_balance_ = balance(); }
  double noted_balance() const { return noted_balance_; }

  const Merchant& merchant;
  const Currency currency;

 private:
  void follow_category();

  Game& game_;
  const bool has_sell_list_;
  const Category* category_ = nullptr;
  double noted_balance_ = 0;
};

}  // namespace orvane
