// Buying, selling and learning at a merchant. Prices and balances are in the merchant's own currency.
#pragma once

#include "core/game.h"
#include "merchant/offers.h"
#include "merchant/prices.h"

namespace orvane {

// Whether a row has this trade at all. What the player can afford plays no part.
bool purchase_offered(const GameState& state, const Offer& offer);
bool sale_offered(const GameState& state, const Offer& offer);

double purchase_price(const GameState& state, Currency currency, const Offer& offer);
double sale_proceeds(const GameState& state, Currency currency, const Offer& offer);

// A batch, or all that is left.
int units_sold(const GameState& state, const GoodsOffer& offer);
bool pouch_full(const GameState& state, const GoodsOffer& offer);

// The only word that a trade gives of itself: which of the screen's lines should flash.
struct Flashes {
  bool currency = false;
  bool backpack = false;
};

Flashes buy(Game& game, Currency currency, const Offer& offer);
Flashes sell(Game& game, Currency currency, const Offer& offer);

}  // namespace orvane
