/*
 * Decides what a merchant's row can trade, prices it and carries the trade out. An offer is one of
 * several kinds, and each function picks out those it handles; for the others the answer is false
 * or a price of 0. buy() and sell() first ask whether the trade is offered, then work out the
 * money from the state as it stands, and only then change that state. Their result tells the
 * screen which lines to flash.
 */
#include "trade/trade.h"

#include <algorithm>

#include "engine/numbers.h"
#include "item_panel/panel.h"
#include "items/backpack.h"

namespace orvane {
namespace {

// On false nothing has been taken, so callers hand over the goods only after true.
bool pay(GameState& state, Currency currency, double price) {
  // A lesson at level 0 is free even to a player in debt, whom only a damaged save can make.
  if (price > 0 && below(balance(state, currency), price)) return false;
  add_to_balance(state, currency, -price);
  return true;
}

Flashes buy_gear(Game& game, Currency currency, const GearOffer& offer, double price) {
  // Looked at before paying, so that a full backpack costs the player nothing.
  if (!has_free_slot(game.state)) return {.backpack = true};
  if (!pay(game.state, currency, price)) return {};
  pickup_buy_gear(game, offer.item->id);
  game.play(offer.sound);
  return {.currency = true, .backpack = true};
}

void take_lesson(Game& game, Currency currency, const Lesson& lesson, double price) {
  // Sounds even if the lesson then proves too dear; the second sound is for a paid one.
  game.play(s_equip);
  if (!pay(game.state, currency, price)) return;
  game.state.*lesson.skill += lesson.kind.step;
  if (lesson.sounds_twice) game.play(s_equip);
}

}  // namespace

// Grenades are the one good with a limit here.
bool pouch_full(const GameState& state, const GoodsOffer& offer) {
  return offer.good == goods::grenade && state.grenade >= state.grenade_max;
}

int units_sold(const GameState& state, const GoodsOffer& offer) {
  // With 4 left and a batch of 10, this is 4.
  return std::min(state.*offer.good, offer.batch);
}

bool purchase_offered(const GameState& state, const Offer& offer) {
  if (const auto* goods = std::get_if<GoodsOffer>(&offer)) return goods->for_sale && !pouch_full(state, *goods);
  if (const auto* lesson = std::get_if<Lesson>(&offer)) return state.*lesson->skill < lesson->kind.cap;
  return std::holds_alternative<GearOffer>(offer);
}

bool sale_offered(const GameState& state, const Offer& offer) {
  if (const auto* goods = std::get_if<GoodsOffer>(&offer)) return goods->bought_back && state.*goods->good > 0;
  const auto* bid = std::get_if<SlotOffer>(&offer);
  return bid != nullptr && !state.player_inventory_slot[bid->slot].empty();
}

double purchase_price(const GameState& state, Currency currency, const Offer& offer) {
  double dollars = 0;
  if (const auto* goods = std::get_if<GoodsOffer>(&offer)) dollars = goods->batch_price;
  if (const auto* gear = std::get_if<GearOffer>(&offer)) dollars = gear->price;
  // The price follows the level already reached: at a factor of 50, level 0 is free and level 2
  // costs 100 dollars. A negative level is priced as 0.
  if (const auto* lesson = std::get_if<Lesson>(&offer)) dollars = lesson->factor * std::max(state.*lesson->skill, 0);
  return in_currency(dollars, currency);
}

double sale_proceeds(const GameState& state, Currency currency, const Offer& offer) {
  double dollars = 0;
  if (const auto* goods = std::get_if<GoodsOffer>(&offer)) dollars = goods->unit_value * units_sold(state, *goods);
  if (const auto* bid = std::get_if<SlotOffer>(&offer)) dollars = sell_price(state.player_inventory_slot[bid->slot]);
  return in_currency(dollars, currency);
}

Flashes buy(Game& game, Currency currency, const Offer& offer) {
  if (!purchase_offered(game.state, offer)) return {};
  // Fixed before take_lesson() raises the skill, which would raise the price too.
  const double price = purchase_price(game.state, currency, offer);
  if (const auto* gear = std::get_if<GearOffer>(&offer)) return buy_gear(game, currency, *gear, price);
  if (const auto* lesson = std::get_if<Lesson>(&offer)) take_lesson(game, currency, *lesson, price);
  if (const auto* goods = std::get_if<GoodsOffer>(&offer)) {
    if (pay(game.state, currency, price)) game.state.*goods->good += goods->batch;
  }
  // Goods and lessons flash the currency line even when pay() refused, whereas gear that cannot be
  // paid for flashes nothing.
  return {.currency = true};
}

Flashes sell(Game& game, Currency currency, const Offer& offer) {
  GameState& state = game.state;
  if (!sale_offered(state, offer)) return {};
  // Has to come before the goods or the item go, because the proceeds are worked out from what is
  // still held. If the last 4 units went first, they would bring 0.
  add_to_balance(state, currency, sale_proceeds(state, currency, offer));
  // Takes the same number that was paid for, and no more than is held, so the count does not fall
  // below 0.
  if (const auto* goods = std::get_if<GoodsOffer>(&offer)) state.*goods->good -= units_sold(state, *goods);
  if (const auto* bid = std::get_if<SlotOffer>(&offer)) {
    game.play(s_equip);
    // The condition stays behind: nothing reads it in an empty slot, and the next item brings its own.
    state.player_inventory_slot[bid->slot].name = "-";
    unequip_slot(state, bid->slot);
  }
  return {.currency = true};
}

}  // namespace orvane
